// Two copies of the application play one online game through the in-process game service: each
// signs in from its root window, opens the matchmaker sheet with the online button, gets its game
// screen pushed when the match is found, and plays by taps until the result card sends it home.
#include "OnlinePhones.h"
#include "WinningLine.h"
#include "game/BoardInput.h"
#include "game/ResultOverlay.h"
#include "support/QmlWarnings.h"

using namespace gameservice;

namespace {

// A move of `side` that converts nothing: a jump to a cell with no opposing neighbour. The side
// that only ever lets its time run out then keeps its pieces however many turns go by.
std::optional<Move> quietJump(const Board &board, CellState side)
{
    for (const Move &move : board.allMoves(side)) {
        const Cell to = move.destination;
        if (std::max(std::abs(to.row - move.source.row), std::abs(to.col - move.source.col)) != 2)
            continue;
        bool besideOpponent = false;
        for (std::int64_t row = to.row - 1; row <= to.row + 1; ++row)
            for (std::int64_t col = to.col - 1; col <= to.col + 1; ++col)
                if (row >= 0 && col >= 0 && row < board.rows() && col < board.cols()
                    && board.cellAt(row, col) == opponentOf(side))
                    besideOpponent = true;
        if (!besideOpponent)
            return move;
    }
    return std::nullopt;
}

} // namespace

class OnlineGameTest : public QObject
{
    Q_OBJECT

private slots:
    void twoPhonesPlayToTheEndAndGoHome()
    {
        Phones phones;
        phones.startGame();
        if (QTest::currentTestFailed())
            return;
        AppDevice &red = phones.red;
        AppDevice &blue = phones.blue;
        ScreenTaps &redScreen = phones.redScreen;
        ScreenTaps &blueScreen = phones.blueScreen;

        // Both screens name the sides alike, cut to eight characters, once the priorities have
        // settled who is red (the screens came up before that).
        for (ScreenTaps *screen : { &redScreen, &blueScreen }) {
            QCOMPARE(screen->item("redName")->property("text").toString(), QString("Annabell"));
            QCOMPARE(screen->item("blueName")->property("text").toString(), QString("Bo"));
        }

        // Blue cannot move out of turn.
        blueScreen.tapCell(0, 4);
        QCOMPARE(blueScreen.game->input()->selectedRow(), -1);

        int moves = 0;
        for (; moves < 300 && !(redScreen.game->showWinMenu() && blueScreen.game->showWinMenu()); ++moves) {
            const bool redMoves = red.manager.currentlyPlaying();
            QCOMPARE(blue.manager.currentlyPlaying(), !redMoves);
            ScreenTaps &mover = redMoves ? redScreen : blueScreen;
            ScreenTaps &peer = redMoves ? blueScreen : redScreen;
            GameCenterManager &peerState = redMoves ? blue.manager : red.manager;
            const Position position = mover.board()->state().position();
            mover.play(redMoves ? *winningline::bestMove(position, 1)
                                : winningline::computerCandidates(position).front());
            QVERIFY2(mover.board()->state().position() != position, "the taps made no move");
            // The move reaches the other phone, whose turn it then is (or whose game is over too).
            QVERIFY(phones.until([&] { return peerState.currentlyPlaying() || peer.game->showWinMenu(); }));
            QCOMPARE(redScreen.board()->state().position(), blueScreen.board()->state().position());
        }
        QVERIFY(moves > 4);
        QVERIFY(redScreen.game->showWinMenu());
        QVERIFY(blueScreen.game->showWinMenu());
        QCOMPARE(redScreen.game->winner(), blueScreen.game->winner());

        // The versus card, with the same picture on both phones and only the way home.
        phones.clock->advance(ResultOverlay::cardDelay);
        phones.frames.step(600);
        QVERIFY(red.manager.isGameOver());
        QVERIFY(blue.manager.isGameOver());
        QVERIFY(!red.manager.connectionLost() && !blue.manager.connectionLost());
        QCOMPARE(redScreen.game->result()->picture(), blueScreen.game->result()->picture());
        for (ScreenTaps *screen : { &redScreen, &blueScreen }) {
            QVERIFY(!screen->game->result()->levelCard());
            QVERIFY(screen->item("resultLabel"));
            QVERIFY(screen->item("headerHearts"));
            QVERIFY(screen->item("resultButton_iconHome"));
            QVERIFY(!screen->item("resultButton_iconReplay"));
            QVERIFY(!screen->item("resultButton_iconMap"));
            QVERIFY(!screen->item("continueButton"));
        }

        // Both players go home at once: each leaves its match and returns to the root, and neither
        // hears of the other leaving.
        QVERIFY(redScreen.tap("resultButton_iconHome"));
        QVERIFY(blueScreen.tap("resultButton_iconHome"));
        QVERIFY(!redScreen.game->showWinMenu());
        QVERIFY(!blueScreen.game->showWinMenu());
        QVERIFY(phones.until([&] { return Phones::isHome(red) && Phones::isHome(blue); }));
        for (AppDevice *phone : { &red, &blue }) {
            QVERIFY(phone->manager.isQuitGame()); // the screen heard that it left
            QVERIFY(!phone->manager.connectionLost());
        }
    }

    void eachSidePassesOnItsOwnClock()
    {
        Phones phones;
        phones.startGame();
        if (QTest::currentTestFailed())
            return;
        ScreenTaps &redScreen = phones.redScreen;
        ScreenTaps &blueScreen = phones.blueScreen;
        const Position start = redScreen.board()->state().position();
        QCOMPARE(redScreen.item("timeBar")->property("fill").toInt(), 1);
        QCOMPARE(blueScreen.item("timeBar")->property("fill").toInt(), 1);

        // Both clocks run out; each side passes on its own, and the other's pass agrees with it.
        QVERIFY(phones.until([&] { return phones.red.manager.remainingTime() == 1; }, 15));
        QVERIFY(phones.red.manager.currentlyPlaying());
        QVERIFY(phones.until(
            [&] { return !phones.red.manager.currentlyPlaying() && phones.blue.manager.currentlyPlaying(); },
            2));
        QVERIFY(phones.red.manager.remainingTime() >= 14); // a fresh turn
        phones.run(0.5); // the passes arrive
        QVERIFY(!phones.red.manager.currentlyPlaying());
        QVERIFY(phones.blue.manager.currentlyPlaying());
        QVERIFY(phones.red.manager.otherPlayerPlaying());
        QVERIFY(!phones.blue.manager.otherPlayerPlaying());
        QCOMPARE(redScreen.board()->state().position(), start);
        QCOMPARE(blueScreen.board()->state().position(), start);
        QCOMPARE(redScreen.item("timeBar")->property("fill").toInt(), 2);
        QCOMPARE(blueScreen.item("timeBar")->property("fill").toInt(), 2);

        // Blue may move now, and red sees it.
        const Move move = winningline::computerCandidates(start).front();
        blueScreen.play(move);
        QVERIFY(phones.until([&] { return phones.red.manager.currentlyPlaying(); }));
        QCOMPARE(redScreen.board()->state().position(), blueScreen.board()->state().position());
        QVERIFY(redScreen.board()->state().position() != start);

        // Opening the pause card online leaves the game running.
        QVERIFY(redScreen.tap("pauseButton"));
        QVERIFY(redScreen.game->showPauseMenu());
        QVERIFY(!phones.red.manager.isPaused());
        const int before = phones.red.manager.remainingTime();
        phones.clock->advance(1.0);
        QCOMPARE(phones.red.manager.remainingTime(), before - 1);
        // A tap on the dimmed screen below the card closes it.
        QTest::mouseClick(redScreen.window, Qt::LeftButton, {},
            QPoint(redScreen.window->width() / 2, redScreen.window->height() - 30));
        QVERIFY(!redScreen.game->showPauseMenu());
        QVERIFY(!phones.red.manager.isPaused());
    }

    // Over the internet each side's clock ends a turn at its own moment, up to a second apart, and
    // every message is late. Cycles of a move, the opponent letting its time run out and a quick
    // move the moment the mover's own screen shows its turn: both sides stay agreed on whose turn
    // it is, and their boards stay the same.
    void turnsStayInStepOverASlowLink_data()
    {
        QTest::addColumn<double>("blueTicksLater");
        for (const double later : { 0.0, 0.02, 0.07, 0.15, 0.31, 0.5, 0.77, 0.9, 0.96 })
            QTest::addRow("blue's clock ticks %.2f s after red's", later) << later;
    }

    void turnsStayInStepOverASlowLink()
    {
        QFETCH(double, blueTicksLater);
        Phones phones;
        phones.startGame();
        if (QTest::currentTestFailed())
            return;
        for (AppDevice *phone : { &phones.red, &phones.blue })
            phones.hub.setDelay(&phone->service, 0.08);
        // The screens start their clocks as they appear; here at chosen moments of the second.
        phones.red.manager.startTurnTimer(GameType::multiplayer);
        phones.clock->advance(blueTicksLater);
        phones.blue.manager.startTurnTimer(GameType::multiplayer);
        phones.settle();
        QVERIFY(phones.agreeOnTheTurn());

        for (int cycle = 0; cycle < 24; ++cycle) {
            AppDevice &mover = phones.red.manager.currentlyPlaying() ? phones.red : phones.blue;
            AppDevice &waiting = &mover == &phones.red ? phones.blue : phones.red;
            ScreenTaps moverScreen = mover.screen();
            const auto move = quietJump(*moverScreen.board(), mover.manager.currentPlayer());
            QVERIFY(move);
            moverScreen.play(*move);
            QVERIFY2(!mover.manager.currentlyPlaying(), "the taps made no move");

            // The move arrives; the clocks settle.
            QVERIFY(phones.until([&] { return waiting.manager.currentlyPlaying(); }, 1));
            phones.run(0.5);
            QVERIFY2(phones.agreeOnTheTurn(), qPrintable(QStringLiteral("cycle %1").arg(cycle)));
            QCOMPARE(phones.red.screen().board()->state().position(), phones.blue.screen().board()->state().position());

            // The waiting side lets its time run out; the mover's screen then shows its turn.
            QVERIFY2(phones.until([&] { return mover.manager.currentlyPlaying() || phones.bothToMove(); }, 20),
                qPrintable(QStringLiteral("cycle %1: the turn never came back").arg(cycle)));
        }
        phones.run(0.5);
        QVERIFY(phones.agreeOnTheTurn());
        QVERIFY(!phones.redScreen.game->showWinMenu());
    }

    void aLostOpponentShowsTheAlert_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("opponent leaves from its pause card") << false;
        QTest::newRow("opponent's network cut") << true;
    }

    void aLostOpponentShowsTheAlert()
    {
        QFETCH(bool, cut);
        Phones phones;
        phones.startGame();
        if (QTest::currentTestFailed())
            return;
        ScreenTaps &redScreen = phones.redScreen;
        ScreenTaps &blueScreen = phones.blueScreen;
        QVERIFY(!redScreen.item("alertOk"));

        if (cut) {
            phones.hub.cut(&phones.blue.service);
        } else {
            QVERIFY(blueScreen.tap("pauseButton"));
            phones.frames.step(600);
            QVERIFY(blueScreen.tap("pauseButton_iconHome"));
            QVERIFY(phones.until([&] { return Phones::isHome(phones.blue); }));
        }
        QVERIFY(phones.until([&] { return redScreen.game->showAlert(); }));
        phones.frames.step(600); // the alert springs in
        QVERIFY(redScreen.item("alertOk"));
        QVERIFY(phones.red.manager.isMatched()); // until the player says OK
        QVERIFY(redScreen.tap("alertOk"));
        QVERIFY(phones.until([&] { return Phones::isHome(phones.red); }));
    }
};

VELLMOOR_QML_TEST_MAIN(OnlineGameTest)
#include "tst_onlinegame.moc"
