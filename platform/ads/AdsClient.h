#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The rewarded-video ads client, as the application uses it: start it, then ask for a rewarded
// video for an ad-unit identifier and get the video or an error back later, on the main thread.
namespace ads {

struct Error
{
    QString localizedDescription;
};

// A loaded rewarded video, ready to be shown; watching it to the end earns `rewardAmount` of
// `rewardType`.
struct RewardedAd
{
    QString adUnitId;
    QUrl videoUrl;
    QString rewardType;
    int rewardAmount = 0;
};

class AdsClient
{
public:
    // Called exactly once per load with either a video or an error, never both, on the main thread
    // and never before `loadRewardedAd` has returned.
    using RewardedAdCompletion
        = std::function<void(std::optional<RewardedAd> ad, std::optional<Error> error)>;

    virtual ~AdsClient() = default;

    // Prepares the client; may be called more than once, later calls change nothing. Loads do not
    // wait for it.
    virtual void start() = 0;
    // Loads one rewarded video with a default request. Loads may overlap; each gets its own answer.
    virtual void loadRewardedAd(const QString &adUnitId, RewardedAdCompletion completion) = 0;

    // The application's client (or the one a test installed).
    static AdsClient &shared();
    // Installs `client` as the shared one (not owned); nullptr goes back to the real one.
    static void setShared(AdsClient *client);
};

// The application's own rewarded ad unit, served from the bundle; used until the setting is written.
inline constexpr const char *defaultRewardedAdUnitId = "vellmoor-rewarded/bundled";

// The rewarded ad-unit identifier the application is configured with: the setting
// "rewardedAdUnitId", or the bundled unit when it was never written. Writing an empty value turns
// rewarded videos off.
QString configuredRewardedAdUnitId();

} // namespace ads
