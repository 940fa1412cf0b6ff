#pragma once

#include "match/GameCenterManager.h"
#include "navigation/OnlineEntry.h"
#include "services/language/AppLanguageManager.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The main menu's state and actions: its two faces (menu column, map pager), the info panel, the
// hearts pop-up, the story video, the settings row, the language button and the progress reset.
// The menu is made once per run as the window's content and stays under every pushed screen.
class MenuController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameCenterManager *gameCenterManager READ gameCenterManager WRITE setGameCenterManager NOTIFY
            gameCenterManagerChanged)
    Q_PROPERTY(AppLanguageManager *languageManager READ languageManager WRITE setLanguageManager NOTIFY
            languageManagerChanged)
    Q_PROPERTY(int selectedMap READ selectedMap WRITE setSelectedMap NOTIFY selectedMapChanged)
    Q_PROPERTY(int numberOfMaps READ numberOfMaps CONSTANT)
    Q_PROPERTY(bool showLevelMap READ showLevelMap NOTIFY showLevelMapChanged)
    Q_PROPERTY(
        bool showCreditScreen READ showCreditScreen WRITE setShowCreditScreen NOTIFY showCreditScreenChanged)
    Q_PROPERTY(bool showHeartAlert READ showHeartAlert WRITE setShowHeartAlert NOTIFY showHeartAlertChanged)
    Q_PROPERTY(bool showVideoPlayer READ showVideoPlayer NOTIFY showVideoPlayerChanged)
    Q_PROPERTY(double videoPlayerOpacity READ videoPlayerOpacity NOTIFY videoPlayerOpacityChanged)
    // The story video is being made ready, unseen, from the tap that will show it until its layer
    // is removed: the video layer exists while this or `showVideoPlayer` is on.
    Q_PROPERTY(bool storyVideoReadying READ storyVideoReadying NOTIFY storyVideoReadyingChanged)
    Q_PROPERTY(bool isBackgroundShown READ isBackgroundShown NOTIFY isBackgroundShownChanged)
    Q_PROPERTY(bool isBraskButtonTapped READ isBraskButtonTapped NOTIFY isBraskButtonTappedChanged)
    Q_PROPERTY(bool showResetGameAlert READ showResetGameAlert NOTIFY showResetGameAlertChanged)
    Q_PROPERTY(bool soundState READ soundState NOTIFY switchesChanged)
    Q_PROPERTY(bool musicState READ musicState NOTIFY switchesChanged)
    Q_PROPERTY(bool hapticState READ hapticState NOTIFY switchesChanged)
    Q_PROPERTY(int currentLanguageIndex READ currentLanguageIndex NOTIFY currentLanguageIndexChanged)
    Q_PROPERTY(bool firstShowMap READ firstShowMap CONSTANT)
    // The settings row: each button's name and the space left and right of it, and the picture each
    // shows now, in the row's order.
    Q_PROPERTY(QVariantList settingsButtons READ settingsButtons CONSTANT)
    Q_PROPERTY(QStringList settingsPictures READ settingsPictures NOTIFY switchesChanged)
    // The info panel's list buttons: text key, top inset and name, in the panel's order.
    Q_PROPERTY(QVariantList listButtons READ listButtons CONSTANT)
    // The pager's pages: the title's prefix and key, the map shown and whether the map is hidden.
    Q_PROPERTY(QVariantList mapPages READ mapPages CONSTANT)
    Q_PROPERTY(bool showContinueTexts READ showContinueTexts NOTIFY selectedMapChanged)
    // The top bar's left button: "info" on the menu column, "Left Arrow" on the pager.
    Q_PROPERTY(QString topLeftPicture READ topLeftPicture NOTIFY showLevelMapChanged)

public:
    enum class SettingsButton { sound, music, haptic, language };
    Q_ENUM(SettingsButton)
    enum class ListButton { howToPlay, rateUs, resetGame };
    Q_ENUM(ListButton)

    static constexpr double versusAIDelay = 0.5;
    static constexpr double videoRemovalDelay = 1.0;
    static constexpr double backgroundDelay = 1.0;

    explicit MenuController(QObject *parent = nullptr);

    // The position of `code` among the offered languages, 0 when it is not one of them.
    static int languageIndex(const QString &code);
    // The level and map restored from the stored integers (absent reads 0).
    static int restoredLevel(int stored);
    static int restoredBundle(int stored);

    GameCenterManager *gameCenterManager() const { return m_manager; }
    void setGameCenterManager(GameCenterManager *manager);
    AppLanguageManager *languageManager() const { return m_language; }
    void setLanguageManager(AppLanguageManager *manager);

    int selectedMap() const { return m_selectedMap; }
    void setSelectedMap(int page);
    int numberOfMaps() const { return 3; }
    bool showLevelMap() const { return m_showLevelMap; }
    bool showCreditScreen() const { return m_showCreditScreen; }
    void setShowCreditScreen(bool on);
    bool showHeartAlert() const { return m_showHeartAlert; }
    void setShowHeartAlert(bool on);
    bool showVideoPlayer() const { return m_showVideoPlayer; }
    double videoPlayerOpacity() const { return m_videoPlayerOpacity; }
    bool storyVideoReadying() const { return m_storyVideoReadying; }
    bool isBackgroundShown() const { return m_isBackgroundShown; }
    bool isBraskButtonTapped() const { return m_isBraskButtonTapped; }
    bool showResetGameAlert() const { return m_showResetGameAlert; }
    bool soundState() const;
    bool musicState() const;
    bool hapticState() const;
    int currentLanguageIndex() const { return m_currentLanguageIndex; }
    bool firstShowMap() const { return m_firstShowMap; }
    static QVariantList settingsButtons();
    QStringList settingsPictures() const;
    static QVariantList listButtons();
    static QVariantList mapPages();
    bool showContinueTexts() const { return m_selectedMap == numberOfMaps() + 1; }
    QString topLeftPicture() const;
    // The text of `key` in `language`, its first letter upper-cased and the rest lower-cased, with no
    // character alone on its last line.
    Q_INVOKABLE static QString sentenceText(const QString &key, const QString &language);
    // Where the closing page lays its two texts over the portal picture drawn at `plate` size, in
    // the picture's points: a column inside the portal's opening, clear of its rim, starting
    // where a line as wide as the column clears the arch and reaching down to the opening's foot.
    Q_INVOKABLE static QRectF continueTextsArea(QSizeF plate);
    // The letter size for a line of `size` that is `naturalWidth` wide at that size, to stand in
    // `width`: its own size when it fits, a little smaller when that keeps it on one line, and the
    // smallest of those when it has to wrap all the same.
    Q_INVOKABLE static double fittedTextSize(double size, double naturalWidth, double width);

    // The window shows the menu: progress, settings, language index, music, sign-in; the background
    // one second later. Runs once; later calls do nothing.
    Q_INVOKABLE void menuAppear();
    void loadAchievedLevel();
    void loadCurrentBundle();
    // Stores the switches as the settings row shows them, so that the plain reads elsewhere, which
    // take a switch never written as off, agree with the row from the first showing on.
    void writeSettingsBack();
    // The language button steps on from the stored language.
    void syncLanguageIndex();

    Q_INVOKABLE void openMatchmaking();
    Q_INVOKABLE void tapVersusAI();
    void startVersusAI();
    Q_INVOKABLE void storyVideoEnded();
    // The story video's end: first it fades out over the opened pager, then its layer goes.
    void fadeStoryVideo();
    void hideStoryVideo();
    Q_INVOKABLE void toggleLevelMap();
    Q_INVOKABLE void selectMap(int page);
    Q_INVOKABLE void toggleCreditScreen();
    Q_INVOKABLE void closeCreditScreen();
    Q_INVOKABLE void toggleHeartAlert();
    Q_INVOKABLE void closeHeartAlert();

    Q_INVOKABLE void toggleSoundSetting();
    Q_INVOKABLE void toggleMusicSetting();
    Q_INVOKABLE void toggleHapticSetting();
    Q_INVOKABLE void nextLanguage();
    // A tap on the top bar's left button: the info panel on the menu column, back from the pager.
    Q_INVOKABLE void tapTopLeftButton();
    // A tap on the settings row's button at `index` (a SettingsButton).
    Q_INVOKABLE void tapSettingsButton(int index);
    // A tap on the info panel's list button at `index` (a ListButton).
    Q_INVOKABLE void tapListButton(int index);

    Q_INVOKABLE void openHowToPlay();
    Q_INVOKABLE void rateApp();
    Q_INVOKABLE void showResetAlert();
    // The alert's two actions; either one closes it.
    Q_INVOKABLE void resetProgress();
    Q_INVOKABLE void cancelReset();

signals:
    void gameCenterManagerChanged();
    void languageManagerChanged();
    void selectedMapChanged();
    void showLevelMapChanged();
    void showCreditScreenChanged();
    void showHeartAlertChanged();
    void showVideoPlayerChanged();
    void videoPlayerOpacityChanged();
    void storyVideoReadyingChanged();
    void isBackgroundShownChanged();
    void isBraskButtonTappedChanged();
    void showResetGameAlertChanged();
    void switchesChanged();
    void currentLanguageIndexChanged();

private:
    void setFlag(bool &flag, bool on, void (MenuController::*changed)());

    QPointer<GameCenterManager> m_manager;
    QPointer<AppLanguageManager> m_language;
    OnlineEntry m_online;
    bool m_appeared = false;
    int m_selectedMap = 1;
    bool m_showLevelMap = false;
    bool m_showCreditScreen = false;
    bool m_showHeartAlert = false;
    bool m_showVideoPlayer = false;
    double m_videoPlayerOpacity = 1.0;
    bool m_storyVideoReadying = false;
    bool m_isBackgroundShown = false;
    bool m_isBraskButtonTapped = false;
    bool m_showResetGameAlert = false;
    QString m_selectedLanguage;
    int m_currentLanguageIndex = 0;
    bool m_firstShowMap = false;
};
