#pragma once

#include <QLatin1String>

// The names under which the settings store keeps each value. They are the file format of every
// player's saved progress and of the README's service settings: a name changed here loses what
// players have stored under the old one.
namespace settingskeys {

// The player's switches.
inline constexpr QLatin1String sound("sound");
inline constexpr QLatin1String music("music");
inline constexpr QLatin1String haptic("haptic");

// Language, progress and first-time marks.
inline constexpr QLatin1String appLanguage("AppLanguage");
inline constexpr QLatin1String achievedLevel("achievedLevel");
inline constexpr QLatin1String currentBundle("currentBundle");
inline constexpr QLatin1String hearts("hearts");
inline constexpr QLatin1String isFirstLaunch("isFirstLaunch");
inline constexpr QLatin1String tutorialDone("tutorialDone");
inline constexpr QLatin1String firstShowMap("firstShowMap");
inline constexpr QLatin1String hasLaunchedBefore("hasLaunchedBefore");

// The services' settings.
inline constexpr QLatin1String analyticsApiKey("analyticsApiKey");
inline constexpr QLatin1String analyticsEndpoint("analyticsEndpoint");
inline constexpr QLatin1String analyticsDeviceId("analyticsDeviceId");
inline constexpr QLatin1String rewardedAdUnitId("rewardedAdUnitId");
inline constexpr QLatin1String ratingUrl("ratingUrl");
inline constexpr QLatin1String designerProfileLink("designerProfileLink");
inline constexpr QLatin1String developerProfileLink("developerProfileLink");
inline constexpr QLatin1String gameServiceUrl("gameServiceUrl");
inline constexpr QLatin1String playerName("playerName");

} // namespace settingskeys
