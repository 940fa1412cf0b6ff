/*
 * Tests how GameCenterManager reacts to what arrives from the opponent: opening priorities, moves,
 * passes, game-over states, background notices, broken or illegal payloads, messages after leaving
 * or from outside the match, and connection changes. OnlineGame bundles a manager, a board and a
 * match. Its receive() drives one message through, while match->receive only queues one until
 * events are processed. snapshot() captures the observable state so tests can compare before and
 * after. A game over takes effect one second after its message, which the scheduled clock exposes.
 * Connection changes take effect on the next event loop turn, hence the processEvents calls.
 */
#include "MatchFixture.h"
#include "support/ConsoleCapture.h"
#include "support/FakeScheduler.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A move from (0,0) to the adjacent (1,1). The tests expect (1,1) to take the opponent's colour
// and that colour's count to rise from 2 to 3, so the source piece stays where it was.
const CodableMove opponentClone { { 0, 0 }, { 1, 1 } };

// What a received message leaves behind; `gameOverAfterOneSecond` is read 1.0 s after the message.
struct Outcome
{
    // Whether the manager reports the game as paused.
    bool isPaused;
    // The side that the local player is assigned.
    CellState currentPlayer;
    // Whether it is the local side's turn.
    bool currentlyPlaying;
    // Whether it is the opponent's turn.
    bool otherPlayerPlaying;
    // Seconds left on the turn clock. 15 means it was reset, and 7 means it was left as it was.
    int remainingTime;
    bool gameOverBeforeOneSecond;
    bool gameOverAfterOneSecond;
    // Whether the disconnect flag is raised once the queue has run.
    bool connectionLost;
    // The opponent priority the manager has recorded. It stays 0 when the message leaves it unset.
    qint64 otherPriority;
    // Whether opponentClone was played on the board.
    bool movePlayed;
};

struct Case
{
    // False means the two priorities have not yet placed the sides, so an opening message may
    // still choose them.
    bool sidesAssigned;
    GameMessage message;
    Outcome outcome;
    // The local clock ran out on the opponent's turn just before: the local side is to move.
    bool localTurnTaken = false;
};

// Builds a GameState carrying the given pause, game-over and background values with the given
// priority. The two remaining slots hold player1 and an empty optional.
GameState stateWith(qint64 priority, std::optional<bool> paused = std::nullopt,
    std::optional<bool> gameOver = std::nullopt, bool background = false)
{
    return { paused, gameOver, CellState::player1, std::nullopt, priority, background };
}

} // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(std::vector<Cell>)

class ReceivedMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the sides' state before the message, the message itself, and every field
    // expected afterwards.
    void everyKindOfMessageChangesWhatItShould_data()
    {
        QTest::addColumn<Case>("input");
        const auto P2 = CellState::player2;
        const auto P1 = CellState::player1;
        const auto initial = CellState::initial;
        // Before each message: local side player two waiting (or sides unassigned), 7 s left, priority 500.
        QTest::newRow("opening, local priority higher") << Case { false, openingMessage(false, false, 499),
            { false, P1, true, false, 7, false, false, false, 499, false } };
        QTest::newRow("opening, local priority lower") << Case { false, openingMessage(false, false, 501),
            { false, P2, false, true, 7, false, false, false, 501, false } };
        // Once the sides are set, an opening message only records the new priority; side and turn
        // stay as they were.
        QTest::newRow("opening after sides are set changes only the priority")
            << Case { true, openingMessage(false, false, 9999),
                   { false, P2, false, true, 7, false, false, false, 9999, false } };
        // A move is played, hands the turn to the local side and resets the clock to 15. Its
        // priority is not recorded.
        QTest::newRow("move") << Case { true, moveMessage(opponentClone, false, P1, 800),
            { false, P2, true, false, 15, false, false, false, 0, true } };
        // The local clock passed the opponent's turn already while its move travelled.
        QTest::newRow("move after the local clock passed the turn")
            << Case { true, moveMessage(opponentClone, false, P1, 800),
                   { false, P2, true, false, 15, false, false, false, 0, true }, true };
        // The game-over flag in a move's state lands only after one second, so the move can be
        // seen first.
        QTest::newRow("move that ends the game")
            << Case { true, GameMessage { MessageType::move, opponentClone, stateWith(800, false, true) },
                   { false, P2, true, false, 15, false, true, false, 0, true } };
        // A move-type message that carries no move changes nothing, not even the pause its state
        // asks for.
        QTest::newRow("pass that does not say whose turn it is")
            << Case { true, GameMessage { MessageType::move, std::nullopt, stateWith(800, true) },
                   { false, P2, false, true, 7, false, false, false, 0, false } };
        QTest::newRow("move type without anything")
            << Case { true, GameMessage { MessageType::move, std::nullopt, std::nullopt },
                   { false, P2, false, true, 7, false, false, false, 0, false } };
        // A game-over message with a move plays the move, copies the pause and the priority, and
        // gives the local side the turn. It leaves the clock at 7, and the game ends one second
        // later.
        QTest::newRow("game over with the last move")
            << Case { true, gameOverMessage(opponentClone, P1, false, 800),
                   { true, P2, true, false, 7, false, true, false, 800, true } };
        // Without a move, a game-over state copies the pause but neither ends the game nor records
        // the priority.
        QTest::newRow("game over without a move copies only the pause")
            << Case { true, GameMessage { MessageType::gameState, std::nullopt, stateWith(800, true, true) },
                   { true, P2, false, true, 7, false, false, false, 0, false } };
        // A background notice pauses the game, raises the disconnect flag and records the
        // priority. After the game is over, it only pauses.
        QTest::newRow("background notice") << Case { true, backgroundNotice(false, P1, 800),
            { true, P2, false, true, 7, false, false, true, 800, false } };
        QTest::newRow("background notice after the game was over") << Case { true,
            backgroundNotice(true, P1, 800), { true, P2, false, true, 7, false, false, false, 0, false } };
        QTest::newRow("game state type without a state")
            << Case { true, GameMessage { MessageType::gameState, std::nullopt, std::nullopt },
                   { false, P2, false, true, 7, false, false, false, 0, false } };
        // A game state with a pause of false unpauses and records priority 3.
        QTest::newRow("game state resuming")
            << Case { true, GameMessage { MessageType::gameState, std::nullopt, stateWith(3, false) },
                   { false, P2, false, true, 7, false, false, false, 3, false } };
        QTest::newRow("background notice before sides are set") << Case { false,
            backgroundNotice(false, P1, 800), { true, P2, false, true, 7, false, false, true, 800, false } };
        Q_UNUSED(initial);
    }

    // The test delivers the row's message, lets the queue run once, checks every field, and then
    // watches the one-second game-over boundary.
    void everyKindOfMessageChangesWhatItShould()
    {
        QFETCH(Case, input);
        ScopedFakeScheduler clock;
        OnlineGame game(input.sidesAssigned);
        // The local side is given the turn first, as if its clock had already run out on the
        // opponent. The move must still be played, and the turn must stay local.
        if (input.localTurnTaken) {
            game.manager.setOtherPlayerPlaying(false);
            game.manager.setCurrentlyPlaying(true);
        }

        game.receive(input.message);
        QCoreApplication::processEvents(); // the disconnect flag follows on the next turn of the queue
        const Outcome &expected = input.outcome;
        QCOMPARE(game.manager.isPaused(), expected.isPaused);
        QCOMPARE(game.manager.currentPlayer(), expected.currentPlayer);
        QCOMPARE(game.manager.currentlyPlaying(), expected.currentlyPlaying);
        QCOMPARE(game.manager.otherPlayerPlaying(), expected.otherPlayerPlaying);
        QCOMPARE(game.manager.remainingTime(), expected.remainingTime);
        QCOMPARE(game.manager.connectionLost(), expected.connectionLost);
        QCOMPARE(game.manager.otherPriority(), expected.otherPriority);
        // Played in the opponent's colour, or not at all.
        QCOMPARE(game.board->cellAt(1, 1), expected.movePlayed ? CellState::player1 : CellState::empty);
        // The opponent's piece count goes from 2 to 3 only if the clone was placed.
        QCOMPARE(game.board->pieceCounts().player1, expected.movePlayed ? 3 : 2);
        // 0.99 s and then 0.01 s put the check exactly at the one-second mark, on each side of it.
        clock->advance(0.99);
        QCOMPARE(game.manager.isGameOver(), expected.gameOverBeforeOneSecond);
        clock->advance(0.01);
        QCOMPARE(game.manager.isGameOver(), expected.gameOverAfterOneSecond);
        // None of these messages makes the local side send anything back.
        QVERIFY(game.match->sent.isEmpty());
    }

    // Each side passes on its own clock, up to a second apart, so a pass says whose turn its sender
    // now believes it is, and the receiver follows. A pass that would hand the turn back just after
    // the receiver's own move crossed that move on the way and is not followed.
    void aPassIsFollowedUnlessItCrossedOurMove_data()
    {
        // Each row gives the turn and the clock before the pass, and the turn the sender now
        // believes in. For example, "half the opponent's turn gone" at 7 s is followed, so the
        // turn goes to the local side with a fresh 15. In "sent before our move reached the
        // opponent", the full 15 s shows a local move just went, so the pass is not followed.
        QTest::addColumn<bool>("localTurn");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<bool>("senderPlays");
        QTest::addColumn<bool>("expectedLocalTurn");
        QTest::addColumn<int>("expectedRemaining");
        QTest::newRow("the opponent ran out its turn first") << false << 1 << false << true << 15;
        QTest::newRow("our clock took the turn first") << true << 14 << false << true << 14;
        QTest::newRow("the opponent's clock ran out on our turn first") << true << 1 << true << false << 15;
        QTest::newRow("our clock passed our turn first") << false << 14 << true << false << 14;
        QTest::newRow("sent before our move reached the opponent") << false << 15 << false << false << 15;
        QTest::newRow("half the opponent's turn gone") << false << 7 << false << true << 15;
    }

    void aPassIsFollowedUnlessItCrossedOurMove()
    {
        QFETCH(bool, localTurn);
        QFETCH(int, remaining);
        QFETCH(bool, senderPlays);
        QFETCH(bool, expectedLocalTurn);
        QFETCH(int, expectedRemaining);
        ScopedFakeScheduler clock;
        OnlineGame game;
        game.manager.setOtherPlayerPlaying(!localTurn);
        game.manager.setCurrentlyPlaying(localTurn);
        game.manager.setRemainingTime(remaining);
        const Position before = game.board->state().position();

        // A pass must not touch the board, the local side or the outgoing queue, whatever it does
        // to the turn.
        game.receive(passMessage(false, CellState::player1, senderPlays, 800));
        QCOMPARE(game.manager.currentlyPlaying(), expectedLocalTurn);
        QCOMPARE(game.manager.otherPlayerPlaying(), !expectedLocalTurn);
        QCOMPARE(game.manager.remainingTime(), expectedRemaining);
        QCOMPARE(game.manager.currentPlayer(), CellState::player2);
        QCOMPARE(game.board->state().position(), before);
        QVERIFY(game.match->sent.isEmpty());
    }

    // Before the priorities have placed the sides, and after the end, a pass has nothing to turn.
    void aPassOutsideARunningGameChangesNothing()
    {
        ScopedFakeScheduler clock;
        // A remaining time of 1 makes any followed pass show, because it would reset the clock to
        // 15.
        for (const bool sidesAssigned : { false, true }) {
            OnlineGame game(sidesAssigned);
            game.manager.setRemainingTime(1);
            if (sidesAssigned)
                game.manager.setIsGameOver(true);
            const Snapshot before = game.snapshot();
            game.receive(passMessage(false, CellState::player1, false, 800));
            QVERIFY(game.snapshot() == before);
        }
    }

    void conversionsOfAnOpponentMoveAreQueuedForAnimation_data()
    {
        // Each row gives the local pieces placed before the opponent's clone lands on (1,1), and
        // the cells that should flip to player1. Only the three neighbours of (1,1) flip; (3,3) is
        // not adjacent and stays as it is.
        QTest::addColumn<std::vector<Cell>>("localPieces");
        QTest::addColumn<std::vector<Cell>>("converted");
        QTest::addColumn<int>("feedbacks");
        QTest::newRow("nothing converted") << std::vector<Cell> {} << std::vector<Cell> {} << 0;
        // Placed out of order; the board converts row by row.
        QTest::newRow("three converted") << std::vector<Cell> { { 2, 1 }, { 0, 2 }, { 1, 2 }, { 3, 3 } }
                                         << std::vector<Cell> { { 0, 2 }, { 1, 2 }, { 2, 1 } } << 1;
    }

    void conversionsOfAnOpponentMoveAreQueuedForAnimation()
    {
        QFETCH(std::vector<Cell>, localPieces);
        QFETCH(std::vector<Cell>, converted);
        QFETCH(int, feedbacks);
        Position start = onlineBoard().position();
        for (const Cell &cell : localPieces)
            start.set(cell.row, cell.col, CellState::player2);
        OnlineGame game(true, BoardState(start, GameType::multiplayer));
        // An entry already in the queue stays at the front, and the new conversions are appended
        // after it.
        game.manager.appendConvertedCell({ 4, 4, CellState::player2 }); // an earlier local conversion

        game.receive(moveMessage(opponentClone, false, CellState::player1, 800));
        // Feedback fires once per move that converts anything, and not at all when nothing flips.
        QCOMPARE(game.feedbacks, feedbacks);
        QList<ConvertedCell> expected { { 4, 4, CellState::player2 } };
        for (const auto &cell : converted) {
            expected.append({ cell.row, cell.col, CellState::player1 });
            QCOMPARE(game.board->cellAt(cell.row, cell.col), CellState::player1);
        }
        QCOMPARE(game.manager.convertedCells(), expected);
        // The record of earlier conversions holds the same entries as the live queue until an
        // animation takes one off.
        QCOMPARE(game.manager.previouslyConvertedCells(), expected);

        // The cell views take an entry off when its animation ends; the record keeps it.
        game.manager.removeConvertedCell(4, 4, int(CellState::player2));
        // Removing an entry shrinks only the live queue.
        QCOMPARE(game.manager.convertedCells().size(), expected.size() - 1);
        QCOMPARE(game.manager.previouslyConvertedCells(), expected);
    }

    // A game-ending move still flips (0,1) on the board. It queues no animations and gives no
    // feedback, though, so nothing animates after the end.
    void aGameOverMoveIsPlayedWithoutQueuingConversions()
    {
        ScopedFakeScheduler clock;
        Position start = onlineBoard().position();
        start.set(0, 1, CellState::player2);
        OnlineGame game(true, BoardState(start, GameType::multiplayer));
        game.receive(gameOverMessage(opponentClone, CellState::player1, false, 800));
        QCOMPARE(game.board->cellAt(0, 1), CellState::player1); // converted on the board
        QCOMPARE(game.feedbacks, 0);
        QVERIFY(game.manager.convertedCells().isEmpty());
        QVERIFY(game.manager.previouslyConvertedCells().isEmpty());
    }

    void badInputChangesNothing_data()
    {
        // Each row gives raw bytes and the start of the one line that must be printed. Structural
        // faults fail to decode; well-formed moves that cannot be played are dropped.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        // Builds a move message. `type` chooses the message type, and `rest` is spliced into the
        // top-level object, for example a game state.
        const auto move
            = [](QByteArray source, QByteArray destination, QByteArray type = "0", QByteArray rest = "") {
                  return R"({"messageType":)" + type + R"(,"move":{"source":)" + source + R"(,"destination":)"
                      + destination + "}" + rest + "}";
              };
        const QByteArray gameOver
            = R"(,"gameState":{"isPaused":true,"isGameOver":true,"priority":1,"goneToBackground":false})";
        const QString decode = "Failed to decode message:  ";
        const QString dropped = "Dropped a move from the opponent: ";
        QTest::newRow("not json") << QByteArray("{\"messageType\":") << decode;
        QTest::newRow("wrong type") << QByteArray(
            R"({"messageType":1,"gameState":{"isPaused":"yes","priority":1,"goneToBackground":false}})")
                                    << decode;
        QTest::newRow("missing priority")
            << QByteArray(R"({"messageType":1,"gameState":{"goneToBackground":true}})") << decode;
        QTest::newRow("unknown message type") << QByteArray(R"({"messageType":7})") << decode;
        QTest::newRow("a float coordinate")
            << move(R"({"row":0,"col":0})", R"({"row":1.0,"col":1})") << decode;
        QTest::newRow("outside the grid") << move(R"({"row":0,"col":0})", R"({"row":8,"col":1})") << dropped;
        // Coordinates at the two ends of the 64-bit range must be rejected as off the grid without
        // overflowing.
        QTest::newRow("far outside the grid")
            << move(R"({"row":0,"col":0})", R"({"row":-9223372036854775808,"col":9223372036854775807})")
            << dropped;
        QTest::newRow("too far") << move(R"({"row":0,"col":0})", R"({"row":3,"col":3})") << dropped;
        QTest::newRow("a piece of the local side")
            << move(R"({"row":0,"col":4})", R"({"row":1,"col":3})") << dropped;
        QTest::newRow("from an empty cell")
            << move(R"({"row":4,"col":2})", R"({"row":4,"col":3})") << dropped;
        QTest::newRow("game over with an illegal move")
            << move(R"({"row":0,"col":0})", R"({"row":3,"col":3})", "1", gameOver) << dropped;
        QTest::newRow("a move that ends the game, illegal")
            << move(R"({"row":7,"col":0})", R"({"row":6,"col":0})", "0", gameOver) << dropped;
    }

    void badInputChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        ScopedFakeScheduler clock;
        ConsoleCapture console;
        OnlineGame game;
        const Snapshot before = game.snapshot();

        // After 2 s, well past the one-second game-over delay, nothing has changed, so no delayed
        // effect fired.
        game.receive(bytes);
        clock->advance(2);
        QCOMPARE(game.snapshot(), before);
        // Exactly one line is printed per bad message.
        QCOMPARE(console.lines().size(), 1);
        QVERIFY2(console.lines().first().startsWith(line), qPrintable(console.lines().first()));
    }

    void aBoardThatGoesAwayIsDroppedAndMovesStillPassTheTurn()
    {
        // This test uses no ScopedFakeScheduler, so a game over scheduled here would go to the
        // real scheduler.
        OnlineGame game;
        QSignalSpy boardChanged(&game.manager, &GameCenterManager::boardChanged);
        // Destroying the board makes the manager drop its pointer and announce the change exactly
        // once.
        game.board.reset();
        QCOMPARE(game.manager.board(), nullptr);
        QCOMPARE(boardChanged.size(), 1);

        // The move is queued on the match and handled once events run. With no board, it still
        // passes the turn and resets the clock to 15, but queues no conversions.
        game.match->receive(QByteArray::fromStdString(
            *encodeMessage(moveMessage(opponentClone, false, CellState::player1, 8), nullptr)));
        QCoreApplication::processEvents();
        QVERIFY(game.manager.currentlyPlaying());
        QCOMPARE(game.manager.remainingTime(), 15);
        QVERIFY(game.manager.convertedCells().isEmpty());
    }

    void aReplacedBoardIsNoLongerFollowed()
    {
        OnlineGame game;
        Board next(onlineBoard());
        // The new board is set before the old one is destroyed. The old board's destruction must
        // then neither clear the pointer nor emit boardChanged.
        game.manager.setBoard(&next);
        QSignalSpy boardChanged(&game.manager, &GameCenterManager::boardChanged);
        game.board.reset(); // the previous screen's board goes after the new one is set
        QCOMPARE(game.manager.board(), &next);
        QCOMPARE(boardChanged.size(), 0);

        game.receive(moveMessage(opponentClone, false, CellState::player1, 8));
        // The move lands on the board that replaced the first.
        QCOMPARE(next.cellAt(1, 1), CellState::player1);
    }

    void messagesAfterLeavingTheMatchAreDropped()
    {
        ScopedFakeScheduler clock;
        ConsoleCapture console;
        OnlineGame game;
        std::string error;
        const auto bytes = QByteArray::fromStdString(
            *encodeMessage(moveMessage(opponentClone, false, CellState::player1, 8), &error));

        // The queued message is handled only after leaveMatch, so it must be dropped with its line
        // rather than applied to a match that is gone.
        game.match->receive(bytes); // queued, not yet handled
        game.manager.leaveMatch();
        const Snapshot left = game.snapshot();
        QCoreApplication::processEvents();
        game.receive(bytes); // the match no longer delivers to a delegate
        // The second delivery changes nothing and prints nothing more, so exactly one line is
        // expected.
        QCOMPARE(game.snapshot(), left);
        QCOMPARE(console.lines(), QStringList { "Dropped a message that arrived after leaving the match" });
    }

    // The game over due at one second is cancelled by leaving. Otherwise it would end whatever
    // game the manager runs next.
    void aGameOverDueAfterLeavingDoesNotEndTheNextGame()
    {
        ScopedFakeScheduler clock;
        OnlineGame game;
        game.receive(gameOverMessage(opponentClone, CellState::player1, false, 8));
        game.manager.leaveMatch();
        clock->advance(1);
        QVERIFY(!game.manager.isGameOver());
    }

    // Data from a player the match does not list, and data from a match other than the current
    // one, are both dropped. The foreign match's data gets the same line as data arriving after
    // leaving.
    void dataFromOutsideTheMatchIsDropped()
    {
        ConsoleCapture console;
        OnlineGame game;
        const Snapshot before = game.snapshot();
        game.manager.matchDidReceiveData(game.match.get(), R"({"messageType":0})", { "intruder", "Mallory" });
        auto other = std::make_shared<FakeMatch>();
        game.manager.matchDidReceiveData(other.get(), R"({"messageType":0})", other->players().first());
        QCoreApplication::processEvents();
        QCOMPARE(game.snapshot(), before);
        QCOMPARE(console.lines(),
            QStringList({ "Dropped a message from a player outside the match: Mallory",
                "Dropped a message that arrived after leaving the match" }));
    }

    void connectionChangesPrintAndRaiseTheDisconnectFlag_data()
    {
        // The state is kept as an int, so the row with 42 can feed a value outside the enum.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("lost");
        QTest::newRow("disconnected")
            << int(gameservice::ConnectionState::disconnected) << "Blue disconnected" << true;
        QTest::newRow("connected") << int(gameservice::ConnectionState::connected) << "Blue connected"
                                   << false;
        QTest::newRow("unknown") << int(gameservice::ConnectionState::unknown)
                                 << "Unknown state for player Blue" << false;
        QTest::newRow("a value added later") << 42 << "A new, unknown state was added" << false;
    }

    // Only a disconnect raises the flag. Each state prints one line naming the opponent, and an
    // unlisted value prints a line of its own.
    void connectionChangesPrintAndRaiseTheDisconnectFlag()
    {
        QFETCH(int, state);
        QFETCH(QString, line);
        QFETCH(bool, lost);
        ConsoleCapture console;
        OnlineGame game;
        const auto opponent = game.match->players().first();
        // This delegate call only queues the work; the flag and the line appear after
        // processEvents.
        game.manager.matchPlayerDidChangeConnectionState(
            game.match.get(), opponent, static_cast<gameservice::ConnectionState>(state));
        QCOMPARE(game.manager.connectionLost(), false); // handled on the main queue
        QCoreApplication::processEvents();
        QCOMPARE(game.manager.connectionLost(), lost);
        QCOMPARE(console.lines(), QStringList { line });
    }

    void aLaterMatchRaisesTheDisconnectAlertAgain()
    {
        OnlineGame game;
        const auto opponent = game.match->players().first();
        // handleConnectionState acts at once, unlike the queued delegate call.
        game.manager.handleConnectionState(opponent, gameservice::ConnectionState::disconnected);
        QVERIFY(game.manager.connectionLost());
        // Leaving clears the flag, so the next match can raise the alert again.
        game.manager.leaveMatch();
        QVERIFY(!game.manager.connectionLost());

        // The old match reports late; the new one really loses its opponent.
        auto next = std::make_shared<FakeMatch>();
        // game.match still points at the old match, so the first report below comes from a match
        // the manager no longer follows and is ignored.
        game.manager.startMatch(next);
        game.manager.matchPlayerDidChangeConnectionState(
            game.match.get(), opponent, gameservice::ConnectionState::disconnected);
        QCoreApplication::processEvents();
        QVERIFY(!game.manager.connectionLost());
        // The same report from the current match does raise the flag.
        game.manager.matchPlayerDidChangeConnectionState(
            next.get(), opponent, gameservice::ConnectionState::disconnected);
        QCoreApplication::processEvents();
        QVERIFY(game.manager.connectionLost());
    }
};

QTEST_MAIN(ReceivedMessagesTest)
#include "tst_receivedmessages.moc"
