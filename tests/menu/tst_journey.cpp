// A player's first journey through the whole application by taps on the fake clock, from a fresh
// settings file: the menu, the story video, the map pager and its seal, the tutorial from the
// first level button, the first level won, the second level, and back to the map by the pause card.
#include "MenuWindow.h"
#include "TutorialTaps.h"
#include "game/GameController.h"
#include "game/WinningLine.h"
#include "menu/TutorialScreen.h"
#include "navigation/Destination.h"
#include "support/QmlWarnings.h"
#include "ui/Fonts.h"

#include <QTest>

class JourneyTest : public QObject
{
    Q_OBJECT

private:
    // The tutorial's four steps played right, each guide read and each NEXT pressed.
    static void playTheTutorial(MenuWindow &w, SteppedAnimationDriver &frames, TutorialTaps &tutorial)
    {
        struct Step
        {
            QList<std::pair<Cell, Cell>> moves;
            bool guided; // a guide before, NEXT after; the last step has neither
        };
        const QList<Step> steps {
            { { { { 3, 2 }, { 2, 1 } } }, true }, // clone
            { { { { 3, 2 }, { 1, 2 } } }, true }, // jump
            { { { { 3, 2 }, { 4, 2 } } }, true }, // convert one
            { { { { 3, 1 }, { 2, 1 } }, { { 2, 1 }, { 2, 2 } }, { { 2, 2 }, { 1, 2 } } },
                false }, // convert many
        };
        for (const Step &step : steps) {
            frames.step(600);
            if (step.guided) {
                QVERIFY(tutorial.tap(QStringLiteral("guideButton")));
                frames.step(600);
            }
            for (const auto &[from, to] : step.moves) {
                tutorial.play(from, to);
                w.clock->advance(0.75); // each conversion comes to rest
            }
            if (step.guided) {
                QVERIFY(tutorial.tap(QStringLiteral("nextButton")));
                w.clock->advance(0.3);
            }
        }
        frames.step(600);
        QVERIFY(tutorial.item(QStringLiteral("tutorialGuide"))); // the closing guide
        QVERIFY(tutorial.tap(QStringLiteral("guideButton")));
    }

    // Red plays its winning line on the screen's board; the computer answers after each move.
    static void winTheGame(MenuWindow &w, ScreenTaps &screen)
    {
        w.clock->advance(2.3); // the countdown
        for (int turn = 0; turn < 60 && !screen.game->showWinMenu(); ++turn) {
            if (w.manager.currentPlayer() == CellState::player1)
                screen.play(*winningline::bestMove(screen.board()->state().position()));
            w.clock->advance(GameController::computerDelay);
        }
    }

    static QQuickItem *mapPage(MenuWindow &w, int page)
    {
        QQuickItem *pager = w.taps.item(QStringLiteral("pager"));
        return pager ? ScreenTaps::visibleItem(pager, QStringLiteral("mapPage%1").arg(page)) : nullptr;
    }

    static QQuickItem *levelButton(MenuWindow &w, int page, int button)
    {
        QQuickItem *map = mapPage(w, page);
        return map ? ScreenTaps::visibleItem(map, QStringLiteral("levelButton%1").arg(button)) : nullptr;
    }

    static bool isCurrent(QQuickItem *button)
    {
        return button && ScreenTaps::visibleItem(button, QStringLiteral("playerMarker"));
    }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    void fromAFreshInstallToTheSecondLevel()
    {
        SteppedAnimationDriver frames;
        MenuWindow w;
        QVERIFY(w.window && w.menu);

        // The menu shows, with the music on and the three switches written.
        QVERIFY(w.shows(QStringLiteral("menuColumn")));
        for (const char *key : { "sound", "music", "haptic" })
            QVERIFY2(w.store().boolValue(QLatin1String(key)), key);
        QVERIFY(!w.quiet.log->entries.filter(QStringLiteral("soundtrack.wav play")).isEmpty());

        // VERSUS_AI: the story video, then at its end the map pager.
        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        w.clock->advance(0.5);
        QQuickItem *video = w.taps.item(QStringLiteral("storyVideo"));
        QVERIFY(video);
        // The player reports the end of the media, as at the end of the video.
        auto *player = video->property("item").value<QObject *>();
        QVERIFY(player);
        QVERIFY(QMetaObject::invokeMethod(player->property("story").value<QObject *>(), "playerReachedEnd"));
        frames.step(600);
        QVERIFY(w.shows(QStringLiteral("pagerFace"))); // under the fading video
        QCOMPARE(w.menu->selectedMap(), 1);
        // The seal lies over the first map and opens by itself while the video fades away.
        QQuickItem *seal = ScreenTaps::visibleItem(mapPage(w, 1), QStringLiteral("seal"));
        QVERIFY(seal);
        w.clock->advance(1.0);
        frames.step(800);
        QVERIFY(!w.shows(QStringLiteral("storyVideo")));
        QVERIFY(!w.shows(QStringLiteral("menuColumn")));
        QVERIFY(!seal->isVisible());
        QVERIFY(w.store().boolValue(QStringLiteral("firstShowMap")));

        // Button 1 opens the tutorial, which is played through to the first level.
        QVERIFY(isCurrent(levelButton(w, 1, 1)));
        QVERIFY(ScreenTaps::tapItem(w.window, levelButton(w, 1, 1)));
        QCOMPARE(w.depth(), 2);
        QVERIFY(w.topScreen()->property("storyMode").toBool());
        TutorialTaps tutorial(w.window, w.topScreen());
        playTheTutorial(w, frames, tutorial);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w.store().boolValue(QStringLiteral("tutorialDone")));

        // The game of level 1-1, won.
        QCOMPARE(w.manager.currentLevel(), 1);
        QVERIFY(Navigation::isGamePage(w.manager.path().last()));
        ScreenTaps game(w.window, w.topScreen());
        QVERIFY(game.game);
        QCOMPARE(game.board()->rows(), 4);
        winTheGame(w, game);
        QVERIFY(game.game->showWinMenu());
        QCOMPARE(game.game->winner(), CellState::player1);
        QCOMPARE(w.store().integerValue(QStringLiteral("achievedLevel")), 2);

        // CONTINUE into level 1-2.
        w.clock->advance(1.0);
        frames.step(600);
        QVERIFY(game.tap(QStringLiteral("continueButton")));
        w.clock->advance(0.5);
        QCOMPARE(w.manager.currentLevel(), 2);
        ScreenTaps second(w.window, w.topScreen());
        QVERIFY(second.game && second.game != game.game);
        QCOMPARE(second.board()->rows(), 5);

        // Pause, map: back on the menu's pager, where level 1-2 is now the one to play.
        w.clock->advance(2.3);
        QVERIFY(second.tap(QStringLiteral("pauseButton")));
        frames.step(600);
        QVERIFY(second.tap(QStringLiteral("pauseButton_iconMap2")));
        w.clock->advance(1.0);
        frames.step(600);
        QVERIFY(w.manager.path().isEmpty());
        QCOMPARE(w.depth(), 1);
        QVERIFY(w.shows(QStringLiteral("pagerFace")));
        QCOMPARE(w.manager.achievedLevel(), 2);
        QVERIFY(!isCurrent(levelButton(w, 1, 1)));
        QVERIFY(isCurrent(levelButton(w, 1, 2)));
    }
};

VELLMOOR_QML_TEST_MAIN(JourneyTest)
#include "tst_journey.moc"
