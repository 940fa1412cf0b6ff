#pragma once

#include "model/Board.h"
#include "engine/Computer.h"
#include "match/GameCenterManager.h"
#include "match/GameCenterViewCoordinator.h"
#include "platform/gameservice/GameService.h"

#include <QCoreApplication>
#include <QTest>

#include <deque>
#include <functional>

// One online game between two copies of the application, driven the way the application drives it:
// the matchmaker sheet's coordinator hands the found match to the match state, the match state
// rolls the priorities, and each local move is played on the device's own board and sent as the game
// screen sends it. Only the way time passes differs between the services (real events over the real
// server, a fake clock in process).
namespace online {

using namespace gameservice;

// Runs until `done` holds or `seconds` have passed; reports whether it holds.
using Wait = std::function<bool(const std::function<bool()> &done, double seconds)>;

// The priorities a device rolls, in order; the last one repeats.
inline std::function<qint64()> rolls(std::deque<qint64> values)
{
    return [values]() mutable {
        const qint64 next = values.front();
        if (values.size() > 1)
            values.pop_front();
        return next;
    };
}

// Stands between the match and the match state and counts what the match state has finished
// handling, so a test can wait for a message that changes nothing on screen (a pass).
class HandledCounter : public MatchDelegate
{
public:
    explicit HandledCounter(GameCenterManager &manager)
        : m_manager(manager)
    { }

    int messages = 0;
    double lastArrivedAt = 0; // on the shared scheduler's clock, before the match state saw it

    void matchDidReceiveData(Match *match, const QByteArray &data, const Player &from) override
    {
        lastArrivedAt = Scheduler::shared().now();
        m_manager.matchDidReceiveData(match, data, from);
        // Queued behind the match state's own handling of the same data.
        QMetaObject::invokeMethod(
            &m_manager, [this] { ++messages; }, Qt::QueuedConnection);
    }
    void matchPlayerDidChangeConnectionState(
        Match *match, const Player &player, ConnectionState state) override
    {
        m_manager.matchPlayerDidChangeConnectionState(match, player, state);
    }

private:
    GameCenterManager &m_manager;
};

// One device: its game service, its match state with the 8 by 5 online board, and its matchmaker sheet.
struct Device
{
    explicit Device(GameService *gameService)
        : service(gameService)
    {
        manager.setBoard(&board);
        // The game screen's reset when it appears.
        manager.setRemainingTime(15);
        manager.setIsPaused(false);
        manager.setIsQuitGame(false);
        QObject::connect(&manager, &GameCenterManager::matchChanged, &manager, [this] {
            if (manager.match())
                manager.match()->setDelegate(&handled);
        });
    }

    QString name() const { return service->localPlayer().displayName(); }

    void signIn()
    {
        service->localPlayer().setAuthenticateHandler(
            [this](const SignInViewController *, const std::optional<Error> &) {
                signedIn = service->localPlayer().isAuthenticated();
            });
    }

    // The menu's online button: the sheet opens and its coordinator builds and starts the matchmaker.
    void openMatchmaker()
    {
        GameService::setShared(service);
        manager.setIsMatchmakingPresented(true);
        coordinator.setGameCenterManager(&manager);
        coordinator.present();
    }

    GameService *service;
    Board board { 8, 5, GameType::multiplayer, {} };
    GameCenterManager manager { CellState::player1 };
    GameCenterViewCoordinator coordinator;
    HandledCounter handled { manager };
    bool signedIn = false;
};

inline QString boardText(const Board &board)
{
    QString text;
    for (int row = 0; row < board.rows(); ++row) {
        for (int col = 0; col < board.cols(); ++col)
            text += QString::number(rawValue(board.cellAt(row, col)));
        text += QLatin1Char('/');
    }
    return text;
}

inline void checkSameBoards(const Device &a, const Device &b)
{
    QCOMPARE(boardText(a.board), boardText(b.board));
    QCOMPARE(a.board.gameOver(), b.board.gameOver());
}

inline void signInAndMatch(Device &a, Device &b, const Wait &wait)
{
    a.signIn();
    b.signIn();
    QVERIFY(wait([&] { return a.signedIn && b.signedIn; }, 10));
    QVERIFY(a.name() != b.name());

    a.openMatchmaker();
    b.openMatchmaker();
    GameService::setShared(nullptr);
    QVERIFY(wait([&] { return a.manager.isMatched() && b.manager.isMatched(); }, 10));
    for (auto [self, other] : { std::pair(&a, &b), std::pair(&b, &a) }) {
        const GameCenterManager &manager = self->manager;
        QVERIFY(!manager.isMatchmakingPresented());
        QCOMPARE(manager.path().size(), 1);
        QVERIFY(manager.path().first().toInt() >= 100 && manager.path().first().toInt() <= 10000);
        QCOMPARE(manager.otherPlayerName(), other->name());
        QCOMPARE(self->coordinator.matchmaker()->phase(), Matchmaker::Phase::found);
        QCOMPARE(self->coordinator.matchmaker()->peerName(), other->name());
    }
}

// Both opening messages handled: exactly one side is player one and has the first turn, the one
// whose final priority is higher.
inline void checkSidesAssigned(Device &a, Device &b, const Wait &wait)
{
    QVERIFY(wait(
        [&] {
            return a.manager.currentPlayer() != CellState::initial
                && b.manager.currentPlayer() != CellState::initial;
        },
        10));
    Device &first = a.manager.currentPlayer() == CellState::player1 ? a : b;
    Device &second = &first == &a ? b : a;
    QCOMPARE(first.manager.currentPlayer(), CellState::player1);
    QCOMPARE(second.manager.currentPlayer(), CellState::player2);
    QVERIFY(first.manager.currentlyPlaying() && !first.manager.otherPlayerPlaying());
    QVERIFY(!second.manager.currentlyPlaying() && second.manager.otherPlayerPlaying());
    QVERIFY(first.manager.priority() > second.manager.priority());
    QCOMPARE(first.manager.otherPriority(), second.manager.priority());
    QCOMPARE(second.manager.otherPriority(), first.manager.priority());
}

inline void matchAndAssignSides(Device &a, Device &b, const Wait &wait)
{
    signInAndMatch(a, b, wait);
    if (!QTest::currentTestFailed())
        checkSidesAssigned(a, b, wait);
}

inline Device &toMove(Device &a, Device &b)
{
    return a.manager.currentlyPlaying() ? a : b;
}

// The mover's best move by piece gain (first of equals), played and sent as the game screen does
// after a local move; then waits until the peer has handled it. `gameOver` tells whether it ended
// the game.
inline void playLocalMove(Device &mover, Device &peer, const Wait &wait, bool &gameOver)
{
    GameCenterManager &manager = mover.manager;
    const CellState side = manager.currentPlayer();
    QVERIFY(manager.currentlyPlaying());
    MoveList candidates;
    QVERIFY(bestMoves(mover.board.state().position(), side, candidates) >= 0);
    const Move move = candidates[0];
    const int peerHandled = peer.handled.messages;
    const qsizetype peerConversions = peer.manager.previouslyConvertedCells().size();
    peer.manager.setRemainingTime(4); // its clock ran while the mover thought

    const auto converted = mover.board.makeMove(
        move.source.row, move.source.col, move.destination.row, move.destination.col, side);
    gameOver = mover.board.state().position().isOver();
    if (!gameOver) {
        manager.setOtherPlayerPlaying(!manager.otherPlayerPlaying());
        manager.setCurrentlyPlaying(!manager.currentlyPlaying());
        QVERIFY(manager.sendMessage(
            moveMessage(CodableMove::from(move), manager.isPaused(), side, manager.priority()),
            QStringLiteral("Failed to send move:  ")));
        manager.setRemainingTime(15);
    } else {
        QVERIFY(manager.sendMessage(
            gameOverMessage(CodableMove::from(move), side, manager.currentlyPlaying(), manager.priority()),
            QStringLiteral("Failed to send game over status:  ")));
        manager.setIsGameOver(true);
        manager.setIsPaused(true);
    }

    QVERIFY(wait([&] { return peer.handled.messages == peerHandled + 1; }, 10));
    checkSameBoards(mover, peer);
    if (QTest::currentTestFailed())
        return;
    // The peer played it in the mover's colour, and the turn is the peer's now.
    QCOMPARE(peer.manager.currentPlayer(), opponentOf(side));
    QVERIFY(peer.manager.currentlyPlaying() && !peer.manager.otherPlayerPlaying());
    const auto newConversions = peer.manager.previouslyConvertedCells().mid(peerConversions);
    if (gameOver) {
        // The last move is only drawn; the result overlay takes over.
        QVERIFY(newConversions.isEmpty());
        QCOMPARE(peer.manager.remainingTime(), 4);
        return;
    }
    QList<ConvertedCell> expected;
    for (const Cell &cell : converted)
        expected.append({ cell.row, cell.col, side });
    QCOMPARE(newConversions, expected);
    QCOMPARE(peer.manager.remainingTime(), 15);
    QVERIFY(!manager.currentlyPlaying() && manager.otherPlayerPlaying());
}

// Both turn timers run out together: each device passes the turn on its own and sends a pass,
// which agrees with what the other side did, so it changes nothing there.
inline void bothTimersRunOut(Device &a, Device &b, const Wait &wait)
{
    const int handledBefore[] = { a.handled.messages, b.handled.messages };
    const bool aWasPlaying = a.manager.currentlyPlaying();
    for (Device *device : { &a, &b }) {
        GameCenterManager &manager = device->manager;
        manager.setRemainingTime(15);
        manager.setOtherPlayerPlaying(!manager.otherPlayerPlaying());
        manager.setCurrentlyPlaying(!manager.currentlyPlaying());
        QVERIFY(manager.sendMessage(passMessage(manager.isPaused(), manager.currentPlayer(),
                                        manager.currentlyPlaying(), manager.priority()),
            QStringLiteral("Failed to send move:  ")));
        manager.setRemainingTime(9); // the clock runs on while the pass travels
    }
    QVERIFY(wait(
        [&] {
            return a.handled.messages == handledBefore[0] + 1 && b.handled.messages == handledBefore[1] + 1;
        },
        10));
    QCOMPARE(a.manager.currentlyPlaying(), !aWasPlaying);
    QCOMPARE(a.manager.otherPlayerPlaying(), aWasPlaying);
    QCOMPARE(b.manager.currentlyPlaying(), aWasPlaying);
    QCOMPARE(b.manager.otherPlayerPlaying(), !aWasPlaying);
    QCOMPARE(a.manager.remainingTime(), 9);
    QCOMPARE(b.manager.remainingTime(), 9);
    checkSameBoards(a, b);
}

// Moves alternate, with a pass after the third, until a move ends the game; `receiver` is then the
// device that got the game-over message.
inline void playToTheEnd(Device &a, Device &b, const Wait &wait, Device *&receiver)
{
    receiver = nullptr;
    for (int moves = 0; moves < 400; ++moves) {
        if (moves == 3) {
            bothTimersRunOut(a, b, wait);
            if (QTest::currentTestFailed())
                return;
        }
        Device &mover = toMove(a, b);
        Device &peer = &mover == &a ? b : a;
        bool over = false;
        playLocalMove(mover, peer, wait, over);
        if (QTest::currentTestFailed())
            return;
        if (over) {
            receiver = &peer;
            return;
        }
    }
    QFAIL("The game did not end");
}

// The whole game: sign-in, matching through the sheets, the priority roll (forced to a tie first
// when `tie`, after which the second device's higher re-roll makes it player one), alternate moves
// with a pass, and the move that ends it. `receiver` is the device that got the game-over message;
// its game ends 1.0 s later, which the caller checks on its own clock.
inline void playWholeGame(Device &a, Device &b, const Wait &wait, bool tie, Device *&receiver)
{
    receiver = nullptr;
    if (tie) {
        a.manager.setPriorityRoll(rolls({ 777, 300 }));
        b.manager.setPriorityRoll(rolls({ 777, 9000 }));
    }
    matchAndAssignSides(a, b, wait);
    if (QTest::currentTestFailed())
        return;
    if (tie) {
        QCOMPARE(b.manager.currentPlayer(), CellState::player1);
        QCOMPARE(b.manager.priority(), 9000);
    }
    checkSameBoards(a, b);
    if (QTest::currentTestFailed())
        return;

    playToTheEnd(a, b, wait, receiver);
    if (!receiver)
        return;
    Device &mover = receiver == &a ? b : a;
    QVERIFY(mover.manager.isGameOver() && mover.manager.isPaused());
    QVERIFY(receiver->manager.isPaused());
    QVERIFY(a.board.gameOver() && b.board.gameOver());
    QVERIFY(!a.manager.connectionLost() && !b.manager.connectionLost());
}

// The rows of the whole-game test.
inline void addRollRows()
{
    QTest::addColumn<bool>("tie");
    QTest::newRow("independent rolls") << false;
    QTest::newRow("tie, then rolled again") << true;
}

// What the console may show in a game without faults: the tie, once on each device.
inline void checkQuietConsole(const QStringList &lines, bool tie)
{
    const QString tieLine = QStringLiteral("Both sides rolled the same priority; rolling again");
    const QStringList expected = tie ? QStringList { tieLine, tieLine } : QStringList {};
    QCOMPARE(lines, expected);
}

} // namespace online
