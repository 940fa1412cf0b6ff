// The main menu's state and actions on the fake clock: the appearing steps with the progress
// restore and the language index, the way to the map pager through the story video, the settings
// switches, the language button, the rating request and the progress reset.
#include "game/QuietFeedback.h"
#include "match/GameCenterManager.h"
#include "menu/MenuController.h"
#include "navigation/Destination.h"
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"
#include "services/settings/GameSettings.h"
#include "support/FakeScheduler.h"
#include "support/RecordingRatingRequest.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Gives each test its own settings file in a temporary directory. The optional stored callback
// writes values into it before the controller exists, so menuAppear reads them; the shared rating
// request is set before the controller is made, and the manager and language manager are attached
// after.
struct MenuFixture
{
    explicit MenuFixture(const std::function<void(SettingsStore &)> &stored = {})
    {
        SettingsStore::useFile(dir.filePath(QStringLiteral("settings.ini")));
        if (stored)
            stored(SettingsStore::shared());
        rating::RatingRequest::setShared(&rating);
        menu = std::make_unique<MenuController>();
        menu->setGameCenterManager(&manager);
        menu->setLanguageManager(&language);
    }
    // The controller is released first, then the shared rating request and the settings file are
    // unset; the temporary directory goes only after this body, as a member.
    ~MenuFixture()
    {
        menu.reset();
        rating::RatingRequest::setShared(nullptr);
        SettingsStore::useFile({});
    }
    SettingsStore &store() { return SettingsStore::shared(); }
    // True once any feedback log entry names the soundtrack.
    bool musicPlaying() const { return quiet.log->entries.filter(QStringLiteral("soundtrack")).size() > 0; }

    QTemporaryDir dir;
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    rating::RecordingRatingRequest rating;
    // The match manager starts with player1.
    GameCenterManager manager { CellState::player1 };
    AppLanguageManager language;
    std::unique_ptr<MenuController> menu;
};
} // namespace

class MainMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows give the stored achieved level and bundle, or an invalid QVariant for a key never
    // written, and the level and map expected after appearing. By these rows an out-of-range level
    // falls back to 1 on its own, e.g. 22 with bundle 3 gives level 1 but map 3, while bundle 4
    // with level 5 gives map 1 but keeps level 5.
    void progressIsRestored_data()
    {
        QTest::addColumn<QVariant>("achieved");
        QTest::addColumn<QVariant>("bundle");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("map");
        QTest::newRow("absent") << QVariant() << QVariant() << 1 << 1;
        QTest::newRow("zero") << QVariant(0) << QVariant(0) << 1 << 1;
        QTest::newRow("first") << QVariant(1) << QVariant(1) << 1 << 1;
        QTest::newRow("middle") << QVariant(9) << QVariant(2) << 9 << 2;
        QTest::newRow("last") << QVariant(21) << QVariant(3) << 21 << 3;
        QTest::newRow("past the last") << QVariant(22) << QVariant(3) << 1 << 3;
        QTest::newRow("a fourth map") << QVariant(5) << QVariant(4) << 5 << 1;
        // Hand-edited files: text is written as it stands.
        QTest::newRow("past the int's range") << QVariant("1e20") << QVariant("4294967298") << 1 << 1;
        QTest::newRow("fractions") << QVariant("9.5") << QVariant("2.5") << 1 << 1;
        QTest::newRow("whole reals") << QVariant("9.0") << QVariant("2e0") << 9 << 2;
    }
    void progressIsRestored()
    {
        QFETCH(QVariant, achieved);
        QFETCH(QVariant, bundle);
        QFETCH(int, level);
        QFETCH(int, map);
        MenuFixture f([&](SettingsStore &store) {
            for (const auto &[key, value] : { std::pair(QStringLiteral("achievedLevel"), achieved),
                     std::pair(QStringLiteral("currentBundle"), bundle) }) {
                // Text goes in by setString, other valid values by setInteger; an invalid value
                // writes no key at all.
                if (value.typeId() == QMetaType::QString)
                    store.setString(key, value.toString());
                else if (value.isValid())
                    store.setInteger(key, value.toInt());
            }
        });
        // Set before appearing, so a stored or default value must replace the 17.
        f.manager.setAchievedLevel(17);
        f.menu->menuAppear();
        QCOMPARE(f.manager.achievedLevel(), level);
        QCOMPARE(f.manager.currentBundle(), map);
        QCOMPARE(f.menu->selectedMap(), map);
    }

    void theLanguageButtonStartsFromTheStoredLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("taps");
        // With no stored language, taps start at tr and run through six languages back to tr; a
        // stored de moves on to fr, and it, which is not in the cycle, starts at tr as if nothing
        // were stored.
        QTest::newRow("absent") << QString() << QStringList { "tr", "de", "fr", "es", "zh-Hans", "en", "tr" };
        QTest::newRow("de") << "de" << QStringList { "fr" };
        QTest::newRow("it") << "it" << QStringList { "tr" };
    }
    void theLanguageButtonStartsFromTheStoredLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, taps);
        MenuFixture f([&](SettingsStore &store) {
            if (!stored.isEmpty())
                store.setString(QStringLiteral("AppLanguage"), stored);
        });
        f.menu->menuAppear();
        // Each tap must change both the language manager and the stored AppLanguage.
        for (const QString &expected : taps) {
            f.menu->nextLanguage();
            QCOMPARE(f.language.currentLanguage(), expected);
            QCOMPARE(f.store().stringValue(QStringLiteral("AppLanguage")), expected);
        }
    }

    void aFreshInstallWritesTheSwitchesAndStartsTheMusic()
    {
        MenuFixture f;
        QVERIFY(!f.store().contains(QStringLiteral("music")));
        f.menu->menuAppear();
        for (const char *key : { "sound", "music", "haptic" })
            QVERIFY(f.store().boolValue(QLatin1String(key)));
        QVERIFY(f.musicPlaying());
        // The background appears only after one second on the clock.
        QVERIFY(!f.menu->isBackgroundShown());
        f.clock->advance(1.0);
        QVERIFY(f.menu->isBackgroundShown());
    }

    // The stored switches are those the row shows: a switch never written is stored on, one
    // written off stays off, and the music follows the stored value.
    void appearingStoresTheSwitchesTheRowShows()
    {
        // Only music is written, as off; the row shows musicOff, the other two switches are
        // written on, and no music starts.
        MenuFixture f([](SettingsStore &store) { store.setBool(QStringLiteral("music"), false); });
        f.menu->menuAppear();
        QCOMPARE(
            f.menu->settingsPictures(), QStringList({ "soundOn", "musicOff", "vibrationOn", "Language" }));
        for (const auto &[key, on] :
            { std::pair("sound", true), std::pair("music", false), std::pair("haptic", true) }) {
            QVERIFY2(f.store().contains(QLatin1String(key)), key);
            QCOMPARE(f.store().boolValue(QLatin1String(key)), on);
        }
        QVERIFY(!f.musicPlaying());
    }

    void versusAIShowsTheStoryOnceThenThePager()
    {
        MenuFixture f;
        f.menu->menuAppear();
        QVERIFY(!f.menu->storyVideoReadying());
        // The first tap marks the button tapped and readies the video at once; the player shows at
        // 0.5 s at full opacity, hasLaunchedBefore is written and the soundtrack stops.
        f.menu->tapVersusAI();
        QVERIFY(f.menu->isBraskButtonTapped());
        // The story is made ready, unseen, from the tap on, and shown by the step.
        QVERIFY(f.menu->storyVideoReadying());
        f.clock->advance(0.49);
        QVERIFY(!f.menu->showVideoPlayer());
        f.clock->advance(0.01);
        QVERIFY(f.menu->showVideoPlayer());
        QCOMPARE(f.menu->videoPlayerOpacity(), 1.0);
        QVERIFY(f.store().boolValue(QStringLiteral("hasLaunchedBefore")));
        QVERIFY(!f.quiet.log->entries.filter(QStringLiteral("soundtrack.wav stop")).isEmpty());

        // At the video's end the pager opens while the player stays for one second to fade out.
        f.menu->storyVideoEnded();
        QCOMPARE(f.menu->videoPlayerOpacity(), 0.0);
        QVERIFY(f.menu->showLevelMap()); // open under the fading video
        QVERIFY(f.menu->showVideoPlayer());
        f.clock->advance(1.0);
        QVERIFY(!f.menu->showVideoPlayer());
        QVERIFY(!f.menu->storyVideoReadying());

        // Once seen, a tap readies no video.
        f.menu->toggleLevelMap();
        f.menu->tapVersusAI();
        QVERIFY(!f.menu->isBraskButtonTapped());
        QVERIFY(!f.menu->storyVideoReadying());
        f.clock->advance(0.5);
        QVERIFY(f.menu->showLevelMap());
        QVERIFY(!f.menu->showVideoPlayer());
    }

    // The top bar's left button opens the info panel on the menu column and leaves the pager.
    void theTopLeftButtonOnEachFace()
    {
        MenuFixture f;
        // Stored so VERSUS_AI goes straight to the pager without the story video.
        f.store().setBool(QStringLiteral("hasLaunchedBefore"), true);
        f.menu->menuAppear();
        QCOMPARE(f.menu->topLeftPicture(), QStringLiteral("info"));
        f.menu->tapTopLeftButton();
        QVERIFY(f.menu->showCreditScreen());
        f.menu->tapTopLeftButton();
        QVERIFY(!f.menu->showCreditScreen());

        f.menu->tapVersusAI();
        f.clock->advance(0.5);
        QCOMPARE(f.menu->topLeftPicture(), QStringLiteral("Left Arrow"));
        f.menu->tapTopLeftButton();
        QVERIFY(!f.menu->showLevelMap());
        QVERIFY(!f.menu->showCreditScreen());
        QCOMPARE(f.menu->topLeftPicture(), QStringLiteral("info"));
    }

    void pageChangesOnThePagerGiveOneSoftImpactEach()
    {
        MenuFixture f;
        f.store().setBool(QStringLiteral("hasLaunchedBefore"), true);
        f.menu->menuAppear();
        // Changes on the pager give one impact per actual page change: 3, 3 again, then 4 give two
        // events, and with haptics switched off a change gives none.
        f.menu->selectMap(2); // the menu column: no pager, no impact
        f.menu->tapVersusAI();
        f.clock->advance(0.5);
        f.quiet.feedback.clear();
        f.menu->selectMap(3);
        f.menu->selectMap(3);
        f.menu->selectMap(4);
        QCOMPARE(f.quiet.feedback.events().size(), 2);
        GameSettings::set(GameSettings::Switch::haptic, false);
        f.menu->selectMap(1);
        QCOMPARE(f.quiet.feedback.events().size(), 2);
    }

    void theSwitches()
    {
        MenuFixture f;
        f.menu->menuAppear();
        // Music off: stored false and the soundtrack stopped.
        f.menu->toggleMusicSetting();
        QVERIFY(!f.menu->musicState());
        QVERIFY(!f.store().boolValue(QStringLiteral("music")));
        QVERIFY(!f.quiet.log->entries.filter(QStringLiteral("soundtrack.wav stop")).isEmpty());

        f.quiet.feedback.clear();
        // Turning haptics off gives no event; turning them back on gives one error notification.
        f.menu->toggleHapticSetting();
        QVERIFY(f.quiet.feedback.events().isEmpty()); // turned off: nothing felt
        f.menu->toggleHapticSetting();
        QCOMPARE(f.quiet.feedback.events().size(), 1);
        QCOMPARE(f.quiet.feedback.events()[0].type, haptics::NotificationType::error);

        f.menu->toggleSoundSetting();
        QVERIFY(!f.menu->soundState());
        QVERIFY(!GameSettings::isOn(GameSettings::Switch::sound));
    }

    // Each button of the settings row switches its own setting and its own picture only.
    void theSettingsRowByItsButtons()
    {
        using Button = MenuController::SettingsButton;
        MenuFixture f;
        f.menu->menuAppear();
        QCOMPARE(
            f.menu->settingsPictures(), QStringList({ "soundOn", "musicOn", "vibrationOn", "Language" }));
        // Each tap changes only its own picture; the language button keeps its picture but moves
        // the language from none stored to tr.
        const QList<std::pair<Button, QStringList>> taps {
            { Button::sound, { "soundOff", "musicOn", "vibrationOn", "Language" } },
            { Button::music, { "soundOff", "musicOff", "vibrationOn", "Language" } },
            { Button::haptic, { "soundOff", "musicOff", "vibrationOff", "Language" } },
            { Button::language, { "soundOff", "musicOff", "vibrationOff", "Language" } },
            { Button::sound, { "soundOn", "musicOff", "vibrationOff", "Language" } },
        };
        for (const auto &[button, pictures] : taps) {
            f.menu->tapSettingsButton(static_cast<int>(button));
            QCOMPARE(f.menu->settingsPictures(), pictures);
        }
        QVERIFY(f.store().boolValue(QStringLiteral("sound")));
        QVERIFY(!f.store().boolValue(QStringLiteral("music")));
        QVERIFY(!f.store().boolValue(QStringLiteral("haptic")));
        QCOMPARE(f.language.currentLanguage(), QStringLiteral("tr"));

        QStringList names;
        for (const QVariant &button : MenuController::settingsButtons())
            names << button.toMap().value("name").toString();
        // Names in the row's order.
        QCOMPARE(names, QStringList({ "soundButton", "musicButton", "hapticButton", "languageButton" }));
    }

    void theListButtonsInTheirOrder()
    {
        using Button = MenuController::ListButton;
        MenuFixture f;
        QStringList keys;
        for (const QVariant &button : MenuController::listButtons())
            keys << button.toMap().value("key").toString();
        QCOMPARE(keys, QStringList({ "HOW_TO_PLAY", "RATE_US", "RESET_GAME" }));

        // Rate us records one request; reset only raises its alert; how to play adds one path
        // entry, and no further rating request is made.
        f.menu->tapListButton(static_cast<int>(Button::rateUs));
        QCOMPARE(f.rating.requests(), 1);
        QVERIFY(!f.menu->showResetGameAlert());
        QVERIFY(f.manager.path().isEmpty());
        f.menu->tapListButton(static_cast<int>(Button::resetGame));
        QVERIFY(f.menu->showResetGameAlert());
        QVERIFY(f.manager.path().isEmpty());
        f.menu->tapListButton(static_cast<int>(Button::howToPlay));
        QCOMPARE(f.manager.path().size(), 1);
        QCOMPARE(f.rating.requests(), 1);
    }

    void resetAndCancel()
    {
        // Stored progress of level 12 on map two, with every flag set and music off.
        MenuFixture f([](SettingsStore &store) {
            store.setInteger(QStringLiteral("achievedLevel"), 12);
            store.setInteger(QStringLiteral("currentBundle"), 2);
            store.setBool(QStringLiteral("hasLaunchedBefore"), true);
            store.setBool(QStringLiteral("tutorialDone"), true);
            store.setBool(QStringLiteral("firstShowMap"), true);
            store.setBool(QStringLiteral("music"), false);
        });
        f.menu->menuAppear();
        f.manager.setCurrentLevel(12);
        f.menu->toggleCreditScreen();

        f.menu->showResetAlert();
        QVERIFY(f.menu->showResetGameAlert());
        // Cancelling closes the alert and leaves the credit screen and the progress as they were.
        f.menu->cancelReset();
        QVERIFY(!f.menu->showResetGameAlert());
        QVERIFY(f.menu->showCreditScreen());
        QCOMPARE(f.store().integerValue(QStringLiteral("achievedLevel")), 12);
        QCOMPARE(f.manager.achievedLevel(), 12);

        f.menu->rateApp();
        QCOMPARE(f.rating.requests(), 1);

        f.menu->showResetAlert();
        // The reset writes level 1 and bundle 1 to both the store and the manager and closes the
        // alert and the credit screen.
        f.menu->resetProgress();
        QVERIFY(!f.menu->showResetGameAlert());
        QVERIFY(!f.menu->showCreditScreen());
        QCOMPARE(f.store().integerValue(QStringLiteral("achievedLevel")), 1);
        QCOMPARE(f.store().integerValue(QStringLiteral("currentBundle")), 1);
        QCOMPARE(f.manager.achievedLevel(), 1);
        QCOMPARE(f.manager.currentBundle(), 1);
        // What the reset leaves alone.
        QCOMPARE(f.manager.currentLevel(), 12);
        QCOMPARE(f.menu->selectedMap(), 2);
        QVERIFY(f.store().boolValue(QStringLiteral("tutorialDone")));
        QVERIFY(f.store().boolValue(QStringLiteral("firstShowMap")));
        QVERIFY(!f.store().boolValue(QStringLiteral("music")));

        // The next VERSUS_AI shows the story again, fully visible, readied from the tap.
        f.menu->tapVersusAI();
        QVERIFY(f.menu->storyVideoReadying());
        f.clock->advance(0.5);
        QVERIFY(f.menu->showVideoPlayer());
        QCOMPARE(f.menu->videoPlayerOpacity(), 1.0);
    }

    void howToPlayAndOnlineBattle()
    {
        MenuFixture f;
        // How to play opens the tutorial outside story mode.
        f.menu->openHowToPlay();
        QCOMPARE(f.manager.path().size(), 1);
        const PathEntry tutorial = f.manager.path().first().value<PathEntry>();
        QCOMPARE(tutorial.destination(), Destination::tutorialPage);
        QVERIFY(!tutorial.storyMode());

        f.manager.goHome();
        // Matchmaking is only presented; the path stays empty.
        f.menu->openMatchmaking();
        QVERIFY(f.manager.isMatchmakingPresented());
        QVERIFY(f.manager.path().isEmpty()); // the game opens only with a match
    }
};

QTEST_MAIN(MainMenuTest)
#include "tst_mainmenu.moc"
