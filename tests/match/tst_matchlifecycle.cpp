/*
 * Tests GameCenterManager's match lifecycle: adopting and clearing a match, the opening message
 * and its priority roll, logging a failed send, settling who moves first between two devices,
 * leaving a match, handling sign-in results and keeping the latest accepted invitation.
 * LinkedMatch joins two managers so each one's sends arrive at the other, holding data until a
 * delegate is set. rolls() scripts each device's priority values in order so ties and rerolls can
 * be forced.
 */
#include "MatchFixture.h"
#include "support/ConsoleCapture.h"

#include <QTest>

#include <deque>

namespace {

// One device's end of a match whose data goes straight to the other device's end; data that arrives
// before the device has taken up the match waits for it, as the game service's does.
class LinkedMatch : public gameservice::Match
{
public:
    // The opponent's name serves as both fields of the Player.
    explicit LinkedMatch(QString opponent)
        : m_opponent { opponent, opponent }
    { }
    QList<gameservice::Player> players() const override { return { m_opponent }; }
    void setDelegate(gameservice::MatchDelegate *delegate) override
    {
        m_delegate = delegate;
        // Setting a delegate first delivers held data in arrival order; setting null leaves
        // anything held where it is.
        while (m_delegate && !m_waiting.isEmpty())
            deliver(m_waiting.takeFirst());
    }
    bool sendDataToAllPlayers(const QByteArray &data, gameservice::DataMode, gameservice::Error *) override
    {
        // Delivery is synchronous and the mode and error are ignored; peer must be set before the
        // first send.
        peer->deliver(data);
        return true;
    }
    LinkedMatch *peer = nullptr;

private:
    void deliver(const QByteArray &data)
    {
        // Data arriving before a delegate exists is held instead of lost.
        if (m_delegate)
            m_delegate->matchDidReceiveData(this, data, m_opponent);
        else
            m_waiting.append(data);
    }

    gameservice::Player m_opponent;
    gameservice::MatchDelegate *m_delegate = nullptr;
    QList<QByteArray> m_waiting;
};

std::function<qint64()> rolls(QList<qint64> values)
{
    // The deque is shared, so copies of the returned function consume one sequence; each call
    // takes the front value, so the list must hold at least one value per roll.
    return [values = std::make_shared<std::deque<qint64>>(values.begin(), values.end())] {
        const qint64 value = values->front();
        values->pop_front();
        return value;
    };
}

} // namespace

class MatchLifecycleTest : public QObject
{
    Q_OBJECT

private slots:
    void theMatchRuleFollowsEveryAssignment()
    {
        GameCenterManager manager(CellState::player2);
        auto match = std::make_shared<FakeMatch>();
        // Adopting a match makes the manager its delegate and resets the current player to initial
        // even though the manager was built as player two.
        manager.setMatch(match);
        QVERIFY(manager.isMatched());
        QCOMPARE(manager.currentPlayer(), CellState::initial);
        QCOMPARE(match->delegate, &manager);

        manager.setCurrentPlayer(CellState::player1);
        // Clearing the match ends matched state but keeps the current player.
        manager.setMatch(nullptr);
        QVERIFY(!manager.isMatched());
        QCOMPARE(manager.currentPlayer(), CellState::player1);
    }

    void startingAMatchSendsOneOpeningMessage()
    {
        GameCenterManager manager(CellState::player1);
        // The fixed roll makes the priority and the JSON below predictable.
        manager.setPriorityRoll([] { return qint64(4127); });
        auto match = std::make_shared<FakeMatch>();
        manager.startMatch(match);
        QCOMPARE(manager.otherPlayerName(), QString("Blue"));
        QCOMPARE(manager.priority(), 4127);
        // The exact bytes are compared, so the field order and spacing of the opening message are
        // part of what is checked.
        QCOMPARE(match->sent,
            QList<QByteArray> {
                R"({"messageType":1,"gameState":{"isPaused":false,"isGameOver":false,)"
                R"("currentPlayer":4,"currentlyPlaying":false,"priority":4127,"goneToBackground":false}})" });
        QCOMPARE(match->modes, QList<gameservice::DataMode> { gameservice::DataMode::reliable });
    }

    void priorityRollsStayWithinOneToTenThousand()
    {
        GameCenterManager manager(CellState::player1);
        // 500 starts with the default roll must all land in 1..10000; the empty player list leaves
        // no other player.
        for (int i = 0; i < 500; ++i) {
            manager.startMatch(std::make_shared<FakeMatch>(QList<gameservice::Player> {}));
            QVERIFY(manager.priority() >= 1 && manager.priority() <= 10000);
            QVERIFY(!manager.otherPlayer());
        }
    }

    void aFailedOpeningSendPrintsItsLine()
    {
        ConsoleCapture console;
        GameCenterManager manager(CellState::player1);
        auto match = std::make_shared<FakeMatch>();
        match->failSends = true;
        manager.startMatch(match);
        QCOMPARE(console.lines(), QStringList { "Error sending data: The connection is gone." });
    }

    void exactlyOneDeviceStarts_data()
    {
        QTest::addColumn<QList<qint64>>("redRolls");
        QTest::addColumn<QList<qint64>>("blueRolls");
        QTest::addColumn<bool>("redStarts");
        QTest::addColumn<int>("openingMessagesEach");
        // Red rolls 7000 against 3000 and starts after one opening message each.
        QTest::newRow("red higher") << QList<qint64> { 7000 } << QList<qint64> { 3000 } << true << 1;
        QTest::newRow("blue higher") << QList<qint64> { 1 } << QList<qint64> { 10000 } << false << 1;
        // Both roll 42, so each rerolls; blue's 2 beats red's 1, blue starts, and each device has
        // sent two opening messages.
        QTest::newRow("tie, then blue") << QList<qint64> { 42, 1 } << QList<qint64> { 42, 2 } << false << 2;
        // Two ties on 5 then 9 against 3: red starts after three opening messages each, and four
        // reroll lines are printed in all.
        QTest::newRow("two ties, then red")
            << QList<qint64> { 5, 5, 9 } << QList<qint64> { 5, 5, 3 } << true << 3;
    }

    void exactlyOneDeviceStarts()
    {
        QFETCH(QList<qint64>, redRolls);
        QFETCH(QList<qint64>, blueRolls);
        QFETCH(bool, redStarts);
        QFETCH(int, openingMessagesEach);

        ConsoleCapture console;
        // Both devices start as player one; only the rolls decide which of them ends up as player
        // two.
        GameCenterManager red(CellState::player1), blue(CellState::player1);
        red.setPriorityRoll(rolls(redRolls));
        blue.setPriorityRoll(rolls(blueRolls));
        auto redEnd = std::make_shared<LinkedMatch>("Blue");
        auto blueEnd = std::make_shared<LinkedMatch>("Red");
        redEnd->peer = blueEnd.get();
        blueEnd->peer = redEnd.get();

        // Each device adopts the match on its own; messages travel through the main queue.
        red.startMatch(redEnd);
        blue.startMatch(blueEnd);
        // Five rounds of event processing give queued replies and rerolls time to settle.
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();

        QCOMPARE(red.currentPlayer(), redStarts ? CellState::player1 : CellState::player2);
        QCOMPARE(blue.currentPlayer(), redStarts ? CellState::player2 : CellState::player1);
        QCOMPARE(red.currentlyPlaying(), redStarts);
        QCOMPARE(blue.currentlyPlaying(), !redStarts);
        QCOMPARE(red.otherPlayerPlaying(), !red.currentlyPlaying());
        QCOMPARE(blue.otherPlayerPlaying(), !blue.currentlyPlaying());
        QCOMPARE(red.otherPriority(), blue.priority());
        // Each tie prints one line on each device, hence twice the number of extra rounds.
        QCOMPARE(console.lines().count("Both sides rolled the same priority; rolling again"),
            2 * (openingMessagesEach - 1));
    }

    void leavingReleasesTheMatchAndShowsTheMenuOnTheNextTurn()
    {
        OnlineGame game;
        // An entry is pushed so the test can see the menu being shown by the path emptying.
        game.manager.pushPath(QVariant::fromValue(1234));
        game.manager.setConnectionLost(true);
        game.manager.leaveMatch();
        QVERIFY(!game.match->delegate);
        QVERIFY(!game.manager.match());
        QVERIFY(!game.manager.isMatched());
        QVERIFY(!game.manager.otherPlayer());
        QVERIFY(!game.manager.connectionLost());
        QCOMPARE(game.manager.currentPlayer(), CellState::player2);
        // Leaving clears the match, the delegate, the other player and the connection flag, but
        // keeps the current player.
        QCOMPARE(game.manager.path().size(), 1); // the caller returns first
        QCoreApplication::processEvents();
        // The path is emptied only once the queued step runs.
        QVERIFY(game.manager.path().isEmpty());
    }

    void signInResults_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("withViewController");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("authenticated");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("signed in") << true << false << QString() << true << QStringList {};
        // A view controller together with an error still counts as signed in when the player is
        // authenticated.
        QTest::newRow("signed in, with a screen offered") << true << true << "x" << true << QStringList {};
        QTest::newRow("sign-in screen offered") << false << true << QString() << false << QStringList {};
        // Only a failure with an error message prints a line.
        QTest::newRow("failed") << false << false << "No network." << false
                                << QStringList { "Authentication failed: No network." };
        QTest::newRow("nothing given") << false << false << QString() << false << QStringList {};
    }

    void signInResults()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, withViewController);
        QFETCH(QString, error);
        QFETCH(bool, authenticated);
        QFETCH(QStringList, lines);
        FakeGameService service;
        ConsoleCapture console;
        GameCenterManager manager(CellState::player1);
        service.player.authenticated = signedIn;
        const gameservice::SignInViewController screen;
        // A null error string means no failure is passed to the handler.
        const auto failure = error.isNull() ? std::nullopt : std::optional(gameservice::Error { error });

        // The menu installs a handler that passes both arguments through; the service may call it again.
        service.player.setAuthenticateHandler([&](const auto *viewController, const auto &error) {
            manager.handleAuthentication(viewController, error);
        });
        // The handler runs twice, as the service may call it again.
        service.player.handler(withViewController ? &screen : nullptr, failure);
        service.player.handler(withViewController ? &screen : nullptr, failure);
        QCOMPARE(manager.isUserAuthenticated(), authenticated);
        // An authenticated player registers a listener on each call, giving two registrations;
        // otherwise none.
        QCOMPARE(service.player.registrations.size(), authenticated ? 2 : 0);
        // Each call prints its own line, so the expected lines appear twice.
        QCOMPARE(console.lines(), lines + lines);
    }

    void anAcceptedInvitationIsKeptUntilTheNextOne()
    {
        GameCenterManager manager(CellState::player1);
        const gameservice::Player sender { "p9", "Green" };
        manager.playerDidAcceptInvite(sender, { "first", sender });
        // A second acceptance replaces the first; only "second" is kept.
        manager.playerDidAcceptInvite(sender, { "second", sender });
        QVERIFY(manager.hasInvite());
        QCOMPARE(manager.invite()->inviteId, QString("second"));
    }
};

QTEST_MAIN(MatchLifecycleTest)
#include "tst_matchlifecycle.moc"
