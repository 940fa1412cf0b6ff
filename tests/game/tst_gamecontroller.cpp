// Whole games on the game loop, run on the fake clock.
#include "GameFixture.h"
#include "game/CountDown.h"
#include "game/PauseMenu.h"
#include "game/PieceArt.h"
#include "game/ResultOverlay.h"
#include "navigation/Destination.h"

#include <QSignalSpy>
#include <QTest>

// Each slot builds its own GameFixture and GameController, and time moves only through
// f.clock->advance, so every delay asserted below is an exact count of fake seconds. The paired
// advances such as 0.49 then 0.01 pin a deadline to the hundredth: nothing by the first step, done
// by the second.
class GameControllerTest : public QObject
{
    Q_OBJECT

    // Level 1, opened from the map, won, with its result card up.
    static void winLevelOneOnTheMap(GameFixture &f, GameController &game)
    {
        // A path of one level entry, as when the level is opened from the map. The continue and
        // map tests check that this one entry is later replaced or emptied.
        f.manager.setPath({ QVariant::fromValue(PathEntry::levelGame(GameLevel::level1_1)) });
        f.openLevel(game, GameLevel::level1_1);
        f.finishCountdown();
        f.playToTheEnd(game);
        // This starts the wait for the result card. levelOneIsWonAndTheProgressIsStored shows that
        // wait is one second, so after advancing by cardDelay the card is added.
        game.result()->overlayShown();
        f.clock->advance(ResultOverlay::cardDelay);
    }

private slots:
    void countdownShowsThreeTwoOneAndReleasesTheClock()
    {
        GameFixture f;
        GameController game;
        // Switched off first, so the check that follows proves that openLevel itself turns the
        // countdown on.
        f.manager.setIsCountDownVisible(false);
        f.openLevel(game, GameLevel::level1_1);
        QVERIFY(f.manager.isCountDownVisible());
        QList<int> shown;
        // Records each counter once, the first time it is stepped at full opacity. The check
        // against the last entry drops repeated steps of the same number, so the list reads 3, 2,
        // 1.
        connect(game.countDown(), &CountDown::stepped, this, [&](int counter, double, double opacity, bool) {
            if (opacity == 1.0 && (shown.isEmpty() || shown.last() != counter))
                shown << counter;
        });
        // The countdown sound starts exactly half a second after the level opens.
        f.clock->advance(0.49);
        QVERIFY(!f.quiet.played().contains("countdown.mp3"));
        f.clock->advance(0.01);
        QCOMPARE(f.quiet.played(), QStringList({ "countdown.mp3" }));
        // At 0.5 + 1.79 = 2.29 seconds the countdown still shows and the turn clock stands at 15.
        // The next 0.01 seconds, reaching 2.30, hides it.
        f.clock->advance(1.79);
        QVERIFY(f.manager.isCountDownVisible());
        QCOMPARE(f.manager.remainingTime(), 15);
        f.clock->advance(0.01);
        QVERIFY(!f.manager.isCountDownVisible());
        QCOMPARE(shown, QList<int>({ 3, 2, 1 }));
        // The turn clock drops to 14 one second after the countdown is gone, so it only runs once
        // the countdown has ended.
        f.clock->advance(1.0);
        QCOMPARE(f.manager.remainingTime(), 14);
    }

    void levelOneIsWonAndTheProgressIsStored()
    {
        GameFixture f;
        GameController game;
        f.openLevel(game, GameLevel::level1_1);
        f.finishCountdown();
        f.playToTheEnd(game);

        QVERIFY(game.board()->gameOver());
        QCOMPARE(game.winner(), CellState::player1);
        QVERIFY(game.showWinMenu());
        f.clock->advance(1.0);
        QCOMPARE(f.quiet.played().last(), QString("victory.mp3"));
        QVERIFY(f.manager.isGameOver());
        QVERIFY(f.manager.isPaused());
        // Winning level 1 raises both achievedLevel and currentLevel to 2. Only achievedLevel is
        // written to the store; currentBundle is not.
        QCOMPARE(f.manager.achievedLevel(), 2);
        QCOMPARE(f.manager.currentLevel(), 2);
        QCOMPARE(SettingsStore::shared().integerValue("achievedLevel"), 2);
        QVERIFY(!SettingsStore::shared().contains("currentBundle"));

        // The card comes a second after the overlay and offers the next level.
        game.result()->overlayShown();
        // The card is not added at 0.99 seconds and is added at 1.00. It offers continue plus the
        // map and replay buttons.
        f.clock->advance(0.99);
        QVERIFY(!game.result()->isAdded());
        f.clock->advance(0.01);
        QVERIFY(game.result()->isAdded());
        QVERIFY(game.result()->showsContinue());
        QCOMPARE(game.result()->buttons(), QStringList({ "iconMap", "iconReplay" }));
    }

    void aWinAfterAReplayCountsForTheLevelOnTheBoard()
    {
        GameFixture f;
        GameController game;
        winLevelOneOnTheMap(f, game);
        QCOMPARE(f.manager.achievedLevel(), 2);
        // The win menu stays up for exactly half a second after the replay tap. Then the board is
        // back at two pieces each, red is to move and the game is unpaused.
        game.result()->tap("iconReplay");
        f.clock->advance(0.49);
        QVERIFY(game.showWinMenu()); // the level card waits half a second
        f.clock->advance(0.01);
        QVERIFY(!game.showWinMenu());
        QCOMPARE(game.playerOneCount(), 2);
        QCOMPARE(game.playerTwoCount(), 2);
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);
        QVERIFY(!f.manager.isPaused());

        f.playToTheEnd(game);
        QCOMPARE(game.winner(), CellState::player1);
        QVERIFY(game.showWinMenu());
        // Level 1 again: the highest level reached stays 2 and the next level is still level 2.
        QCOMPARE(f.manager.achievedLevel(), 2);
        QCOMPARE(f.manager.currentLevel(), 2);
        QCOMPARE(SettingsStore::shared().integerValue("achievedLevel"), 2);
    }

    void continueOpensTheNextLevelInPlaceOfThisOne()
    {
        GameFixture f;
        GameController game;
        winLevelOneOnTheMap(f, game);
        // Taken before continuing, so the check after 0.49 seconds shows the turn clock did not
        // tick while waiting for the next level.
        const int remaining = f.manager.remainingTime();
        game.result()->continueToNextLevel();
        QVERIFY(!game.showWinMenu());
        // The finished game stays over and paused until the next level comes: its clock stands.
        QVERIFY(f.manager.isPaused());
        QVERIFY(f.manager.isGameOver());
        // During the half second the path still holds the old level's single entry. Afterwards it
        // holds one entry for level 2 on a 5 by 5 board, replaced rather than appended.
        QCOMPARE(f.manager.path().size(), 1);
        f.clock->advance(0.49);
        QCOMPARE(f.manager.remainingTime(), remaining);
        f.clock->advance(0.01);
        QVERIFY(!f.manager.isPaused());
        QVERIFY(!f.manager.isGameOver());
        QVERIFY(!f.manager.isQuitGame());
        const QVariantList path = f.manager.path();
        QCOMPARE(path.size(), 1);
        const PathEntry next = path.first().value<PathEntry>();
        QCOMPARE(next.level(), 2);
        QCOMPARE(next.rows(), 5);
        QCOMPARE(next.cols(), 5);
        // The next level opens with its own countdown.
        QVERIFY(f.manager.isCountDownVisible());
    }

    void mapLeavesHalfASecondAfterTheTap()
    {
        GameFixture f;
        GameController game;
        winLevelOneOnTheMap(f, game);
        // The card goes at once, but the path is emptied only 0.5 seconds after the tap.
        game.result()->tap("iconMap");
        QVERIFY(!game.showWinMenu());
        QCOMPARE(f.manager.path().size(), 1);
        f.clock->advance(0.5);
        QVERIFY(f.manager.path().isEmpty());
    }

    void theComputerMovesWhenTheHumansTimeRunsOut()
    {
        GameFixture f;
        GameController game;
        f.openLevel(game, GameLevel::level1_2);
        f.finishCountdown();
        GameFixture::tap(game, 0, 0);
        QCOMPARE(game.input()->selectedRow(), 0);
        // After 14 seconds the clock shows 1. At 15 seconds the turn passes to the computer, the
        // selection at (0,0) is dropped and the clock restarts at 15.
        f.clock->advance(14.0);
        QCOMPARE(f.manager.remainingTime(), 1);
        f.clock->advance(1.0);
        QCOMPARE(f.manager.remainingTime(), 15);
        QCOMPARE(game.input()->selectedRow(), -1);
        QCOMPARE(f.manager.currentPlayer(), CellState::player2);
        const int blueBefore = game.playerTwoCount();
        // Two seconds cover the computer's reply. The test checks only that blue gained pieces and
        // red is to move, not which move was made.
        f.clock->advance(2.0);
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);
        QVERIFY(game.playerTwoCount() > blueBefore);
        QCOMPARE(f.manager.remainingTime(), 15);
    }

    void tapsFollowTheSelectionRules()
    {
        GameFixture f;
        GameController game;
        f.openLevel(game, GameLevel::level1_2); // 5 by 5: red at (0,0) and (4,4), blue at (0,4) and (4,0)
        f.finishCountdown();
        BoardInput &input = *game.input();
        GameFixture::tap(game, 2, 2); // empty
        QCOMPARE(input.selectedRow(), -1);
        GameFixture::tap(game, 0, 4); // the opponent's
        QCOMPARE(input.selectedRow(), -1);
        GameFixture::tap(game, 0, 0);
        QCOMPARE(QPair(input.selectedRow(), input.selectedCol()), QPair(0, 0));
        GameFixture::tap(game, 3, 3); // out of reach: the selection stays
        QCOMPARE(QPair(input.selectedRow(), input.selectedCol()), QPair(0, 0));
        GameFixture::tap(game, 4, 4); // another own piece
        QCOMPARE(QPair(input.selectedRow(), input.selectedCol()), QPair(4, 4));
        GameFixture::tap(game, 4, 4); // again: cleared
        QCOMPARE(input.selectedRow(), -1);

        GameFixture::tap(game, 0, 0);
        GameFixture::tap(game, 1, 1); // a clone that converts nothing
        QCOMPARE(input.selectedRow(), -1);
        QCOMPARE(game.board()->cellAt(1, 1), CellState::player1);
        // Nothing is recorded because neither blue piece, at (0,4) or (4,0), touches (1,1). The
        // move still hands the turn to the computer.
        QVERIFY(f.manager.convertedCells().isEmpty());
        QCOMPARE(f.manager.currentPlayer(), CellState::player2);
        // While the computer thinks, taps change nothing.
        GameFixture::tap(game, 1, 1);
        QCOMPARE(input.selectedRow(), -1);
    }

    // A tap reaches the board only while the game is in play: not during the countdown, behind
    // the pause card (also online, where the game runs on), behind the result card, after
    // CONTINUE, after the screen has been left, nor behind the disconnect alert. Where it does not,
    // it selects nothing, moves nothing and gives no sound or haptic.
    void theBoardTakesTapsOnlyInPlay_data()
    {
        // Each row's name is also the situation string the test branches on, so renaming a row
        // changes its setup. Two rows are in play and seven are not.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("inPlay");
        for (const char *name : { "level in play", "online in play" })
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char *name : { "countdown", "pause card", "online pause card", "result card",
                 "after continue", "left", "disconnect alert" })
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }

    void theBoardTakesTapsOnlyInPlay()
    {
        QFETCH(QString, situation);
        QFETCH(bool, inPlay);
        GameFixture f;
        // Haptics are switched on so the in-play tap produces a feedback event. Otherwise both the
        // in-play and the blocked rows would show zero events and the haptic check could not tell
        // them apart.
        SettingsStore::shared().setBool(QStringLiteral("haptic"), true);
        GameController game;
        // The online and disconnect rows run an 8 by 5 multiplayer game with the fixture's manager
        // as match state. No level is opened here, so red's turn and the playing flag are set by
        // hand.
        if (situation.startsWith(QLatin1String("online")) || situation == QLatin1String("disconnect alert")) {
            game.setGameCenterManager(&f.manager);
            game.setup(GameType::multiplayer, 8, 5, {});
            game.handleAppear();
            f.manager.setCurrentPlayer(CellState::player1);
            f.manager.setCurrentlyPlaying(true);
        } else if (situation == QLatin1String("result card")
            || situation == QLatin1String("after continue")) {
            winLevelOneOnTheMap(f, game);
            if (situation == QLatin1String("after continue"))
                game.result()->continueToNextLevel();
        } else {
            f.openLevel(game, GameLevel::level1_2);
        }
        // Every row but "countdown" lets the countdown finish. That row leaves it running when the
        // taps come.
        if (situation != QLatin1String("countdown"))
            f.finishCountdown();
        // endsWith covers both "pause card" and "online pause card".
        if (situation.endsWith(QLatin1String("pause card")))
            game.togglePause();
        if (situation == QLatin1String("left"))
            game.handleDisappear();
        if (situation == QLatin1String("disconnect alert"))
            f.manager.setConnectionLost(true);
        // Every setup must leave red to move, so a refused tap is caused by the situation and not
        // by the turn.
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);

        const Position before = game.board()->state().position();
        const QStringList sounds = f.quiet.played();
        const qsizetype haptics = f.quiet.feedback.events().size();
        // The first legal red move: in play, a tap on its source selects and a tap on its
        // destination moves.
        const auto red = game.board()->allMoves(CellState::player1);
        QVERIFY(!red.empty());
        const Move move = red.front();
        GameFixture::tap(game, move.source.row, move.source.col);
        QCOMPARE(game.input()->selectedRow() == move.source.row, inPlay);
        QCOMPARE(f.quiet.feedback.events().size(), haptics + (inPlay ? 1 : 0));
        GameFixture::tap(game, move.destination.row, move.destination.col);
        QCOMPARE(game.board()->state().position() != before, inPlay);
        // A refused tap leaves nothing selected or pressed, adds no sound and adds no haptic
        // event.
        if (!inPlay) {
            QCOMPARE(game.input()->selectedRow(), -1);
            QCOMPARE(game.input()->pressedRow(), -1);
            QCOMPARE(f.quiet.played(), sounds);
            QCOMPARE(f.quiet.feedback.events().size(), haptics);
        }
    }

    void conversionsAreRecordedForTheMover()
    {
        GameFixture f;
        GameController game;
        f.openLevel(game, GameLevel::level1_1); // 4 by 3
        f.finishCountdown();
        GameFixture::tap(game, 0, 0);
        GameFixture::tap(game, 0, 1); // next to blue's (0,2): converts it
        // One entry for blue's (0,2), taken by player1. It is also kept in
        // previouslyConvertedCells.
        QCOMPARE(f.manager.convertedCells().size(), 1);
        const ConvertedCell entry = f.manager.convertedCells().first();
        QCOMPARE(entry.row, 0);
        QCOMPARE(entry.col, 2);
        QCOMPARE(entry.byPlayer, CellState::player1);
        QCOMPARE(f.manager.previouslyConvertedCells().size(), 1);
    }

    // No animation runs here, so nothing reports an end: every pending conversion still goes
    // when its animation's length has passed, one after the other on the same cell.
    void pendingConversionsEndInTimeWithoutTheAnimation()
    {
        GameFixture f;
        GameController game;
        f.openLevel(game, GameLevel::level1_1);
        f.finishCountdown();
        PieceArt &art = *game.art();
        const double length = PieceArt::conversionSeconds();
        // The timings below assume a conversion lasts half a second.
        QCOMPARE(length, 0.5);

        // Two entries for cell (2,1), the second turning it straight back, and one for (3,0).
        f.manager.appendConvertedCell({ 2, 1, CellState::player2 });
        f.manager.appendConvertedCell({ 2, 1, CellState::player1 }); // turned back at once
        f.manager.appendConvertedCell({ 3, 0, CellState::player2 });
        // The serial of the first (2,1) animation, kept so its late end report can be told apart
        // from the second one.
        const int firstSerial = art.animationFor(2, 1, 1, false).value("serial").toInt();
        QCOMPARE(art.animationFor(2, 1, 1, false).value("name").toString(), QString("redToBlue"));
        // At 0.45 seconds all three entries are still pending. At 0.51 seconds the first entry of
        // each cell has gone, leaving only the turn-back.
        f.clock->advance(length - 0.05);
        QCOMPARE(f.manager.convertedCells().size(), 3);
        f.clock->advance(0.06);
        // The first entry of each cell went; the turn-back now has its own serial and time.
        QCOMPARE(f.manager.convertedCells(), QList<ConvertedCell>({ { 2, 1, CellState::player1 } }));
        const QVariantMap second = art.animationFor(2, 1, 1, false);
        QCOMPARE(second.value("name").toString(), QString("blueToRed"));
        QVERIFY(second.value("serial").toInt() != firstSerial);

        // The first animation's end, reported late, does not take the second entry.
        art.conversionFinished(2, 1, firstSerial);
        QCOMPARE(f.manager.convertedCells().size(), 1);
        // Reporting the current serial removes the turn-back at once, before its deadline, and the
        // cell shows its resting red art again.
        art.conversionFinished(2, 1, second.value("serial").toInt());
        QVERIFY(f.manager.convertedCells().isEmpty());
        QCOMPARE(art.animationFor(2, 1, 1, false).value("name").toString(), QString("redDefault"));
        // All three conversions stay in the history even though the pending list is empty.
        QCOMPARE(f.manager.previouslyConvertedCells().size(), 3);
        f.clock->advance(length); // its deadline went with it
        QVERIFY(f.manager.convertedCells().isEmpty());
    }

    void pendingConversionsAreDroppedOnReplayNewGameAndLeaving()
    {
        GameFixture f;
        // Adds one pending conversion and checks it is there, so each drop below starts from a
        // non-empty list.
        const auto pending = [&f] {
            f.manager.appendConvertedCell({ 0, 2, CellState::player1 });
            QVERIFY(!f.manager.convertedCells().isEmpty());
        };
        GameController game;
        f.openLevel(game, GameLevel::level1_1);
        f.finishCountdown();
        pending();
        game.restartGame();
        QVERIFY(f.manager.convertedCells().isEmpty());
        pending();
        game.handleDisappear();
        QVERIFY(f.manager.convertedCells().isEmpty());
        pending();
        GameController next; // the next level, or a new game
        f.openLevel(next, GameLevel::level1_2);
        QVERIFY(f.manager.convertedCells().isEmpty());
        // Replay, leaving and opening another level each emptied the pending list, while the
        // history kept all three.
        QCOMPARE(f.manager.previouslyConvertedCells().size(), 3);
    }

    void pauseStopsTheClockAndReplayStartsAgain()
    {
        GameFixture f;
        GameController game;
        f.openLevel(game, GameLevel::level1_2);
        f.finishCountdown();
        // Red's move from (0,0) to (1,1) hands the turn to the computer, whose reply is still
        // pending when the game pauses.
        GameFixture::play(game, { { 0, 0 }, { 1, 1 } });
        // Pause while the computer is about to move: its move still comes.
        game.togglePause();
        QVERIFY(game.showPauseMenu());
        QVERIFY(f.manager.isPaused());
        // Five paused seconds leave the turn clock at 15, yet the computer's move lands: blue has
        // more than its 2 pieces and red is to move.
        f.clock->advance(5.0);
        QCOMPARE(f.manager.remainingTime(), 15);
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);
        QVERIFY(game.playerTwoCount() > 2);

        game.pauseMenu()->tap("iconResume");
        QVERIFY(!game.showPauseMenu());
        QVERIFY(!f.manager.isPaused());
        f.clock->advance(1.0);
        QCOMPARE(f.manager.remainingTime(), 14);

        // Replay: start position, red to move, full clock, nothing selected; the computer's pending
        // move of the old game is dropped.
        GameFixture::tap(game, 0, 0);
        // Red moves again so the computer has a reply pending. The tap on (4,4) then comes behind
        // the pause card before replay.
        GameFixture::tap(game, 0, 1);
        game.togglePause();
        GameFixture::tap(game, 4, 4);
        game.pauseMenu()->tap("iconReplay");
        QVERIFY(!game.showPauseMenu());
        QVERIFY(!f.manager.isPaused());
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);
        QCOMPARE(f.manager.remainingTime(), 15);
        QCOMPARE(game.input()->selectedRow(), -1);
        QCOMPARE(game.playerOneCount(), 2);
        QCOMPARE(game.playerTwoCount(), 2);
        // Two seconds later blue still has 2 pieces and red is to move, so the old game's pending
        // reply was dropped.
        f.clock->advance(2.0);
        QCOMPARE(game.playerTwoCount(), 2);
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);

        // A tap behind the card closes it and resumes.
        game.togglePause();
        // Closing the card without a button unpauses, as Resume does.
        game.closePauseCard();
        QVERIFY(!game.showPauseMenu());
        QVERIFY(!f.manager.isPaused());
    }

    // A replay on a screen that has no match state yet puts the board back and touches nothing else.
    void aReplayWithoutAMatchStateResetsTheBoard()
    {
        GameFixture f;
        GameController game;
        // Only setup is called, with no match state and no level opened. The move is then placed
        // straight on the board.
        game.setup(GameType::ai, 4, 3, {});
        game.board()->makeMove(0, 0, 1, 1, CellState::player1);
        game.restartGame();
        QCOMPARE(game.playerOneCount(), 2);
        QCOMPARE(game.board()->cellAt(1, 1), CellState::empty);
    }

    void leavingRestoresTheMatchState()
    {
        GameFixture f;
        GameController game;
        f.openLevel(game, GameLevel::level1_2);
        f.finishCountdown();
        GameFixture::play(game, { { 0, 0 }, { 1, 1 } });
        game.togglePause();
        // Leaving while paused unpauses, gives the turn back to red with a full clock and sets the
        // quit flag.
        game.handleDisappear();
        QVERIFY(!f.manager.isPaused());
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);
        QCOMPARE(f.manager.remainingTime(), 15);
        QVERIFY(f.manager.isQuitGame());
    }

    void musicSwitchesWriteTheStore()
    {
        GameFixture f;
        GameController game;
        f.openLevel(game, GameLevel::level1_1);
        PauseMenu &menu = *game.pauseMenu();
        // An unwritten music setting reads as off, while sound reads as on.
        QVERIFY(!menu.musicState()); // never written: off
        QVERIFY(menu.soundState());
        menu.setMusicState(true);
        QVERIFY(SettingsStore::shared().boolValue("music"));
        // Turning music on writes the setting and starts the soundtrack at volume 0.25. Turning it
        // off releases it.
        QVERIFY(f.quiet.log->entries.contains("soundtrack.wav volume 0.25"));
        menu.setMusicState(false);
        QVERIFY(!SettingsStore::shared().boolValue("music"));
        QCOMPARE(f.quiet.log->entries.last(), QString("soundtrack.wav released"));
        menu.setSoundState(false);
        // Switching sound off writes an explicit false rather than removing the key.
        QVERIFY(SettingsStore::shared().contains("sound"));
        QVERIFY(!SettingsStore::shared().boolValue("sound"));
        QCOMPARE(menu.buttons(), QStringList({ "iconReplay", "iconResume", "iconMap2" }));
        // The pause menu's map button empties the path and hides the pause menu.
        menu.tap("iconMap2");
        QVERIFY(f.manager.path().isEmpty());
        QVERIFY(game.showPauseMenu() == false);
    }
};

// Runs the tests with a core application and no window. The controller tests need no screen,
// unlike the picture test, which builds a QGuiApplication at a pixel ratio of two.
QTEST_GUILESS_MAIN(GameControllerTest)
#include "tst_gamecontroller.moc"
