/*
 * Holds the main menu's view state as flags for QML; each flag changes through setFlag, which
 * emits its signal only on a real change. menuAppear runs once per controller. It restores the
 * achieved level and the current map from the settings store into the manager, selects that map,
 * starts music and sign-in, and shows the background a moment later. The versus button leads,
 * after a delay, either to the level map pager or, on the first launch, to the story video. When
 * the video ends it fades out over the opened pager and its layer is then removed. Index-based
 * taps on the settings row and the info list dispatch to switch toggles, language stepping, the
 * tutorial, rating and the progress reset. Static helpers give QML the button tables, the pager
 * pages and the layout of the closing page's texts.
 */
#include "menu/MenuController.h"

#include "engine/Levels.h"
#include "hearts/SentenceCase.h"
#include "match/GameCenterManager.h"
#include "navigation/Destination.h"
#include "platform/Scheduler.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/rating/RatingRequest.h"
#include "services/haptics/HapticManager.h"
#include "services/language/AppLanguageManager.h"
#include "services/language/Localized.h"
#include "services/settings/GameSettings.h"
#include "services/sound/SoundManager.h"
#include "ui/KitRules.h"

#include <algorithm>
#include <cmath>

namespace {
SettingsStore &store()
{
    return SettingsStore::shared();
}

// The portal's opening as tools/art draws "ContinueImage" on its 351 by 422 canvas: inside the
// rim's pale inner edge, from 72.5 to 277.5 across, round at the top about (175, 170) with a radius
// of 102.5, down to 382 where the mist lies.
namespace portal {
constexpr double canvasWidth = 351;
constexpr double canvasHeight = 422;
constexpr double left = 72.5;
constexpr double right = 277.5;
constexpr double archCentreY = 170;
constexpr double archRadius = 102.5;
constexpr double foot = 382;
// Room between the letters and the rim.
constexpr double margin = 6;
} // namespace portal
} // namespace

// firstShowMap is read only here and exposed as constant, so opening the seal later in the same
// run does not change it.
MenuController::MenuController(QObject *parent)
    : QObject(parent)
    , m_selectedLanguage(store().contains(settingskeys::appLanguage)
              ? store().stringValue(settingskeys::appLanguage)
              : QString::fromLatin1(AppLanguageManager::defaultLanguage))
    , m_firstShowMap(store().boolValue(settingskeys::firstShowMap))
{
    // The pause card switches sound and music too; the menu shows them as they are.
    connect(&GameSettings::shared(), &GameSettings::switchChanged, this, &MenuController::switchesChanged);
}

int MenuController::languageIndex(const QString &code)
{
    // indexOf gives -1 for a code that is not offered, and max turns that into 0, the first
    // language.
    return std::max(0, static_cast<int>(AppLanguageManager::availableLanguages().indexOf(code)));
}

int MenuController::restoredLevel(int stored)
{
    // Any stored value that gameLevelFromRaw rejects restores level 1-1.
    return gameLevelFromRaw(stored) ? stored : rawValue(GameLevel::level1_1);
}

int MenuController::restoredBundle(int stored)
{
    // Only 2 and 3 are kept; 0 (absent), 1 or any other number gives the first map.
    return stored == 2 || stored == 3 ? stored : 1;
}

void MenuController::setGameCenterManager(GameCenterManager *manager)
{
    if (m_manager == manager)
        return;
    m_manager = manager;
    // The online entry gets the same manager, so sign-in and matchmaking act on it.
    m_online.setGameCenterManager(manager);
    emit gameCenterManagerChanged();
}

void MenuController::setLanguageManager(AppLanguageManager *manager)
{
    if (m_language == manager)
        return;
    m_language = manager;
    emit languageManagerChanged();
}

// Shared setter for the boolean properties: the signal is called through the member pointer only
// when the value really changes, so a write of the same value triggers no bindings.
void MenuController::setFlag(bool &flag, bool on, void (MenuController::*changed)())
{
    if (flag == on)
        return;
    flag = on;
    emit(this->*changed)();
}

void MenuController::setSelectedMap(int page)
{
    // Pages run from 1 to numberOfMaps() + 1; the extra page is the closing one, so 0 becomes 1
    // and 9 becomes 4.
    page = std::clamp(page, 1, numberOfMaps() + 1);
    if (m_selectedMap == page)
        return;
    m_selectedMap = page;
    emit selectedMapChanged();
    // The tap is felt only while the pager is on screen.
    if (m_showLevelMap)
        HapticManager::shared().impact();
}

void MenuController::setShowCreditScreen(bool on)
{
    setFlag(m_showCreditScreen, on, &MenuController::showCreditScreenChanged);
}

void MenuController::setShowHeartAlert(bool on)
{
    setFlag(m_showHeartAlert, on, &MenuController::showHeartAlertChanged);
}

bool MenuController::soundState() const
{
    return GameSettings::menuState(GameSettings::Switch::sound);
}

bool MenuController::musicState() const
{
    return GameSettings::menuState(GameSettings::Switch::music);
}

bool MenuController::hapticState() const
{
    return GameSettings::menuState(GameSettings::Switch::haptic);
}

void MenuController::menuAppear()
{
    // Later calls return at once, so progress, music and sign-in are set up a single time.
    if (m_appeared)
        return;
    m_appeared = true;
    loadAchievedLevel();
    loadCurrentBundle();
    if (m_manager) {
        // The map is set directly, skipping the clamp and the haptic tap; loadCurrentBundle must
        // come first so that the restored map, 1 to 3, is the one selected.
        m_selectedMap = m_manager->currentBundle();
        emit selectedMapChanged();
    }
    writeSettingsBack();
    syncLanguageIndex();
    // Music starts only if its switch is on.
    if (GameSettings::isOn(GameSettings::Switch::music))
        SoundManager::shared().playMusic();
    m_online.installSignIn();
    // The background flag is turned on backgroundDelay seconds later.
    Scheduler::shared().after(backgroundDelay, this,
        [this] { setFlag(m_isBackgroundShown, true, &MenuController::isBackgroundShownChanged); });
}

void MenuController::writeSettingsBack()
{
    GameSettings::writeBack();
}

void MenuController::syncLanguageIndex()
{
    m_currentLanguageIndex = languageIndex(m_selectedLanguage);
    emit currentLanguageIndexChanged();
}

void MenuController::loadAchievedLevel()
{
    if (m_manager)
        m_manager->setAchievedLevel(restoredLevel(store().integerValue(settingskeys::achievedLevel)));
}

void MenuController::loadCurrentBundle()
{
    if (m_manager)
        m_manager->setCurrentBundle(restoredBundle(store().integerValue(settingskeys::currentBundle)));
}

void MenuController::openMatchmaking()
{
    m_online.openMatchmaker();
}

void MenuController::tapVersusAI()
{
    // The flag flips on every tap instead of being set, so each tap is a change the view can react
    // to.
    setFlag(m_isBraskButtonTapped, !m_isBraskButtonTapped, &MenuController::isBraskButtonTappedChanged);
    // startVersusAI runs versusAIDelay seconds after the tap.
    Scheduler::shared().after(versusAIDelay, this, [this] { startVersusAI(); });
    // The step shows the story when it has not been seen. Its player is made now, unseen, so that
    // the media libraries load and the video opens during the wait instead of after it.
    if (!store().boolValue(settingskeys::hasLaunchedBefore))
        setFlag(m_storyVideoReadying, true, &MenuController::storyVideoReadyingChanged);
}

void MenuController::startVersusAI()
{
    // After the first launch the button only opens the pager.
    if (store().boolValue(settingskeys::hasLaunchedBefore)) {
        toggleLevelMap();
        return;
    }
    // The flag is stored before the video plays, so the story is shown once even if the run ends
    // during it.
    store().setBool(settingskeys::hasLaunchedBefore, true);
    // Opacity goes back to 1 because an earlier story ending left it at 0; this matters once a
    // progress reset lets the story play again.
    m_videoPlayerOpacity = 1.0;
    emit videoPlayerOpacityChanged();
    setFlag(m_showVideoPlayer, true, &MenuController::showVideoPlayerChanged);
    // Music stops for the video; storyVideoEnded starts it again.
    SoundManager::shared().stopMusic();
}

void MenuController::storyVideoEnded()
{
    // The fade starts first and the pager opens under it at once; the layer is removed only after
    // videoRemovalDelay seconds.
    fadeStoryVideo();
    Scheduler::shared().after(videoRemovalDelay, this, [this] { hideStoryVideo(); });
    toggleLevelMap();
    SoundManager::shared().playMusic();
}

void MenuController::fadeStoryVideo()
{
    m_videoPlayerOpacity = 0.0;
    emit videoPlayerOpacityChanged();
}

void MenuController::hideStoryVideo()
{
    // Both flags go off because the video layer stays while either one is on.
    setFlag(m_storyVideoReadying, false, &MenuController::storyVideoReadyingChanged);
    setFlag(m_showVideoPlayer, false, &MenuController::showVideoPlayerChanged);
}

void MenuController::toggleLevelMap()
{
    setFlag(m_showLevelMap, !m_showLevelMap, &MenuController::showLevelMapChanged);
}

void MenuController::selectMap(int page)
{
    setSelectedMap(page);
}

void MenuController::toggleCreditScreen()
{
    setShowCreditScreen(!m_showCreditScreen);
}

void MenuController::closeCreditScreen()
{
    setShowCreditScreen(false);
}

void MenuController::toggleHeartAlert()
{
    setShowHeartAlert(!m_showHeartAlert);
}

void MenuController::closeHeartAlert()
{
    setShowHeartAlert(false);
}

void MenuController::toggleSoundSetting()
{
    // GameSettings reports the change through switchChanged, which updates the three states and
    // the pictures.
    GameSettings::set(GameSettings::Switch::sound, !soundState());
}

void MenuController::toggleMusicSetting()
{
    // Unlike the sound switch, the music switch also starts or stops the music at once.
    const bool on = !musicState();
    GameSettings::set(GameSettings::Switch::music, on);
    if (on)
        SoundManager::shared().playMusic();
    else
        SoundManager::shared().stopMusic();
}

void MenuController::toggleHapticSetting()
{
    const bool on = !hapticState();
    GameSettings::set(GameSettings::Switch::haptic, on);
    // A test buzz is given when the haptic switch turns on; turning it off gives none.
    if (on)
        HapticManager::shared().notification(haptics::NotificationType::error);
}

void MenuController::nextLanguage()
{
    const QStringList languages = AppLanguageManager::availableLanguages();
    // The index wraps around: with three languages, 2 steps back to 0.
    m_currentLanguageIndex = (m_currentLanguageIndex + 1) % static_cast<int>(languages.size());
    emit currentLanguageIndexChanged();
    // Without a language manager only the button's index moves.
    if (m_language)
        m_language->setLanguage(languages[m_currentLanguageIndex]);
}

void MenuController::openHowToPlay()
{
    // Passing false opens the tutorial outside story mode, so its end returns home instead of
    // opening a game.
    if (m_manager)
        Navigation::openTutorial(*m_manager, false);
}

void MenuController::rateApp()
{
    rating::RatingRequest::shared().requestReview();
}

void MenuController::showResetAlert()
{
    setFlag(m_showResetGameAlert, true, &MenuController::showResetGameAlertChanged);
}

void MenuController::resetProgress()
{
    // The stored progress is rewritten and then loaded into the manager; clearing
    // hasLaunchedBefore makes the next versus tap play the story again.
    store().setInteger(settingskeys::achievedLevel, 1);
    store().setInteger(settingskeys::currentBundle, 1);
    store().setBool(settingskeys::hasLaunchedBefore, false);
    loadCurrentBundle();
    loadAchievedLevel();
    // Both the info panel and the alert close.
    setShowCreditScreen(false);
    setFlag(m_showResetGameAlert, false, &MenuController::showResetGameAlertChanged);
}

void MenuController::cancelReset()
{
    setFlag(m_showResetGameAlert, false, &MenuController::showResetGameAlertChanged);
}

QVariantList MenuController::settingsButtons()
{
    // Each entry gives the button's name and the space left and right of it.
    const auto button = [](const char *name, int left, int right) {
        return QVariantMap { { QStringLiteral("name"), QString::fromLatin1(name) },
            { QStringLiteral("left"), left }, { QStringLiteral("right"), right } };
    };
    // The order must match SettingsButton, because tapSettingsButton turns the index into that
    // enum.
    return { button("soundButton", 0, 0), button("musicButton", 11, 11), button("hapticButton", 0, 11),
        button("languageButton", 0, 0) };
}

QStringList MenuController::settingsPictures() const
{
    // Pictures are listed in the same order as settingsButtons.
    return { soundState() ? QStringLiteral("soundOn") : QStringLiteral("soundOff"),
        musicState() ? QStringLiteral("musicOn") : QStringLiteral("musicOff"),
        hapticState() ? QStringLiteral("vibrationOn") : QStringLiteral("vibrationOff"),
        QStringLiteral("Language") };
}

QVariantList MenuController::listButtons()
{
    const auto button = [](const char *key, int top, const char *name) {
        return QVariantMap { { QStringLiteral("key"), QString::fromLatin1(key) },
            { QStringLiteral("top"), top }, { QStringLiteral("name"), QString::fromLatin1(name) } };
    };
    // The order must match ListButton, because tapListButton turns the index into that enum.
    return { button("HOW_TO_PLAY", 30, "howToPlayButton"), button("RATE_US", 10, "rateUsButton"),
        button("RESET_GAME", 10, "resetGameButton") };
}

QVariantList MenuController::mapPages()
{
    const auto page = [](const char *prefix, const char *title, GameLevelBundle bundle, bool hidden) {
        return QVariantMap { { QStringLiteral("prefix"), QString::fromLatin1(prefix) },
            { QStringLiteral("title"), QString::fromLatin1(title) },
            { QStringLiteral("bundle"), rawValue(bundle) }, { QStringLiteral("hidden"), hidden } };
    };
    // The last page shows the third map invisibly, so the picture behind it and its texts show.
    return { page("1. ", "INTO_VALLEY", GameLevelBundle::bundle1, false),
        page("2. ", "CROSS_RIVER", GameLevelBundle::bundle2, false),
        page("3. ", "GETTING_HOT", GameLevelBundle::bundle3, false),
        page("", "BE_CONTINUED", GameLevelBundle::bundle3, true) };
}

QString MenuController::sentenceText(const QString &key, const QString &language)
{
    // Sentence case is applied first, then the last-line rule.
    return KitRules::withoutLoneLastCharacter(sentenceCase(localized(key, language)));
}

// Worked on the canvas itself: half = 102.5 - 6 = 96.5 and middle = 175, so top = 170 -
// sqrt(102.5² - 96.5²) = 170 - sqrt(1194) ≈ 135.45. The column is then x 78.5, y 135.45, width 193
// and height ≈ 246.55. Every value is scaled by the plate's size over 351 by 422.
QRectF MenuController::continueTextsArea(QSizeF plate)
{
    using namespace portal;
    const double half = (right - left) / 2 - margin;
    const double middle = (left + right) / 2;
    // This is the height where the arch's width equals the column's width, so the column's top
    // corners just touch the inner circle.
    const double top = archCentreY - std::sqrt(archRadius * archRadius - half * half);
    const double across = plate.width() / canvasWidth;
    const double down = plate.height() / canvasHeight;
    return { (middle - half) * across, top * down, 2 * half * across, (foot - top) * down };
}

double MenuController::fittedTextSize(double size, double naturalWidth, double width)
{
    // Beyond this the letters would look a size apart from their neighbours.
    constexpr double leastShare = 0.85;
    // Text that fits keeps its size, and so does a line whose natural width is 0 or less.
    if (naturalWidth <= width || naturalWidth <= 0)
        return size;
    // Size 20 with natural width 110 in width 100 gives 20 × 0.909 ≈ 18.2; with natural width 200
    // the ratio 0.5 is raised to 0.85, giving 17.
    return size * std::max(leastShare, width / naturalWidth);
}

void MenuController::tapSettingsButton(int index)
{
    // An index outside the enum matches no case and does nothing.
    switch (static_cast<SettingsButton>(index)) {
    case SettingsButton::sound:
        return toggleSoundSetting();
    case SettingsButton::music:
        return toggleMusicSetting();
    case SettingsButton::haptic:
        return toggleHapticSetting();
    case SettingsButton::language:
        return nextLanguage();
    }
}

void MenuController::tapListButton(int index)
{
    switch (static_cast<ListButton>(index)) {
    case ListButton::howToPlay:
        return openHowToPlay();
    case ListButton::rateUs:
        return rateApp();
    case ListButton::resetGame:
        return showResetAlert();
    }
}

QString MenuController::topLeftPicture() const
{
    return m_showLevelMap ? QStringLiteral("Left Arrow") : QStringLiteral("info");
}

void MenuController::tapTopLeftButton()
{
    // One button serves both faces: back from the pager, or the info panel on the menu column.
    if (m_showLevelMap)
        toggleLevelMap();
    else
        toggleCreditScreen();
}
