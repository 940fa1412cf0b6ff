/*
 * Runs the game service's WebSocket client against a real WebSocketServer on a loopback port, with
 * real sockets and waits on real events through QTest::qWaitFor. Each test starts a server, wraps
 * one or two WebSocketGameService clients in scenario Devices that record what they heard, and
 * drives them with shared scenario helpers such as signInBoth, matchBySearch and exchangeInOrder.
 * The wait member turns the helpers' waits in seconds into qWaitFor milliseconds. The first slot
 * checks the process's loaded libraries, so it only means something while no earlier code has used
 * TLS.
 */
#include "BlackholeProxy.h"
#include "Scenario.h"

#include "platform/gameservice/WebSocketGameService.h"
#include "server/WebSocketServer.h"

#include <QFile>
#include <QTest>
#include <QWebSocket>

using namespace gameservice;
using scenario::Device;

// The real server on a free loopback port and real WebSocket clients, waiting on real events.
class WebSocketTest : public QObject
{
    Q_OBJECT

private:
    static protocol::Limits quickLimits()
    {
        // Short deadlines so a silent client is noticed within about a second.
        protocol::Limits limits;
        limits.pingInterval = 0.2;
        limits.silenceDeadline = 1.2;
        return limits;
    }

    static QUrl urlOf(quint16 port) { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)); }

    // qWaitFor runs the event loop until done returns true or the time runs out, and returns false
    // on timeout, so callers wrap it in QVERIFY; 2.5 seconds, for example, becomes 2500 ms.
    scenario::Wait wait = [](const std::function<bool()> &done, double seconds) {
        return QTest::qWaitFor(done, static_cast<int>(seconds * 1000));
    };

    static bool tlsLoaded()
    {
        // Reads the process's memory map and looks for any mapping whose path contains libssl; if
        // the file cannot be opened, the answer is false.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libssl");
    }

private slots:
    // First, while nothing has loaded the TLS libraries yet: a held link opens nothing (that a
    // ws:// link never loads them is the link's own test).
    void aHeldLinkLoadsNothing()
    {
        // The check covers the whole process, so if TLS was loaded earlier the result would say
        // nothing, and the test skips instead of failing.
        if (tlsLoaded())
            QSKIP("the TLS libraries were loaded before the test");
        // No server is started for this port; the test relies on the held link never trying to
        // reach it.
        WebSocketGameService ada(urlOf(47631), QStringLiteral("Ada"));
        ada.holdLink();
        Device a { &ada };
        a.signIn();
        QVERIFY(!tlsLoaded());
    }

    void aHeldLinkOpensWhenReleased()
    {
        WebSocketServer server(quickLimits());
        // Port 0 lets the system choose a free port, and server.port() reports that choice, so the
        // URLs are built only after listen succeeds.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        WebSocketGameService ada(urlOf(server.port()), QStringLiteral("Ada"));
        WebSocketGameService bob(urlOf(server.port()), QStringLiteral("Bob"));
        ada.holdLink();
        Device a { &ada };
        Device b { &bob };
        a.signIn();
        b.signIn();
        // Bob, asked at the same moment, gets all the way in while Ada's link waits.
        QVERIFY(wait([&] { return b.heard.signIns == 1; }, 5));
        QCOMPARE(a.heard.signIns, 0);
        // Only Bob has become a session, which shows that Ada's held link has not reached the
        // server.
        QCOMPARE(server.sessionCount(), 1u);
        ada.releaseLink();
        QVERIFY(wait([&] { return a.heard.signIns == 1; }, 5));
    }

    void searchPlayAndLoseOpponent()
    {
        WebSocketServer server(quickLimits());
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        WebSocketGameService ada(urlOf(server.port()), QStringLiteral("Ada"));
        WebSocketGameService bob(urlOf(server.port()), QStringLiteral("Bob"));
        Device a { &ada };
        Device b { &bob };
        // Losing the opponent is done by cutting Bob's connection from inside the scenario, at the
        // point the helper chooses.
        scenario::searchPlayAndLoseOpponent(
            a, b, wait, [&] { bob.dropConnection(); }, 3);
    }

    void silentNetworkLossIsNoticedByBothSides()
    {
        WebSocketServer server(quickLimits());
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        BlackholeProxy proxy(server.port());
        WebSocketGameService ada(urlOf(server.port()), QStringLiteral("Ada"));
        // Only Bob goes through the proxy, so freezing it silences Bob's link while Ada stays
        // directly connected.
        WebSocketGameService bob(urlOf(proxy.port()), QStringLiteral("Bob"));
        // Bob gets short keep-alive timings of his own, so his side can notice the frozen link
        // within the 3 second wait below.
        bob.setKeepAlive(0.3, 1.2);
        Device a { &ada };
        Device b { &bob };
        QVERIFY(scenario::signInBoth(a, b, wait));
        QVERIFY(scenario::matchBySearch(a, b, wait));
        scenario::exchangeInOrder(a, b, wait, 3);

        proxy.freeze();
        // The server's ping deadline reports Bob to Ada; Bob's own deadline reports Ada to Bob.
        QVERIFY(wait([&] { return !a.heard.states.isEmpty() && !b.heard.states.isEmpty(); }, 3));
        QCOMPARE(a.heard.states, QList<ConnectionState>({ ConnectionState::disconnected }));
        QCOMPARE(b.heard.states, QList<ConnectionState>({ ConnectionState::disconnected }));
        QVERIFY(!bob.isAuthenticated());
        QCOMPARE(server.matchCount(), 0u);
    }

    void signInIsRetriedUntilTheServerAnswers()
    {
        // A port that is free now and stays free until the server takes it.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        // Closing the probe frees the port, so the client's attempts fail until the server below
        // listens on it.
        probe.close();

        WebSocketGameService ada(urlOf(port), QStringLiteral("Ada"));
        Device a { &ada };
        a.signIn();
        QVERIFY(wait([&] { return !a.heard.signInErrors.isEmpty(); }, 3));
        QVERIFY(a.heard.signInErrors.first().startsWith(QStringLiteral("Cannot reach the game service at")));
        QVERIFY(!ada.isAuthenticated());

        // Default limits are enough here, since only whether the server can be reached matters.
        WebSocketServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, port));
        QVERIFY(wait([&] { return a.heard.signIns == 1; }, 5));
        QVERIFY(ada.isAuthenticated());
        QCOMPARE(a.heard.signInErrors.size(), 1); // one report for the run of failures
    }

    void abusiveConnectionsAreClosed_data()
    {
        // The kind in each row picks one branch of the switch in abusiveConnectionsAreClosed.
        QTest::addColumn<int>("kind");
        QTest::newRow("oversize text") << 0;
        QTest::newRow("binary frame") << 1;
        QTest::newRow("repeated garbage") << 2;
        QTest::newRow("flood") << 3;
    }

    void abusiveConnectionsAreClosed()
    {
        QFETCH(int, kind);
        WebSocketServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QWebSocket raw;
        raw.open(urlOf(server.port()));
        QVERIFY(wait([&] { return raw.state() == QAbstractSocket::ConnectedState; }, 3));
        // Sending hello first makes the server count a session, so each abuse must end an
        // established session and not just a handshake.
        raw.sendTextMessage(QStringLiteral(R"({"type":"hello","name":"Raw","version":1})"));
        QVERIFY(wait([&] { return server.sessionCount() == 1; }, 3));
        switch (kind) {
        case 0:
            // Sends 64 KiB of text in a single message for the oversize row.
            raw.sendTextMessage(QString(64 * 1024, QLatin1Char('x')));
            break;
        case 1:
            raw.sendBinaryMessage("\x01\x02");
            break;
        case 2:
            for (int i = 0; i < 3; ++i)
                raw.sendTextMessage(QStringLiteral("GET / HTTP/1.1"));
            break;
        case 3:
            for (int i = 0; i < 100; ++i)
                raw.sendTextMessage(QStringLiteral(R"({"type":"cancel"})"));
            break;
        }
        // The test needs both things: the client socket closed, and the server's session gone.
        QVERIFY(wait([&] { return raw.state() == QAbstractSocket::UnconnectedState; }, 3));
        QVERIFY(wait([&] { return server.sessionCount() == 0; }, 3));
    }

    void invitationOverTheNetwork()
    {
        WebSocketServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        WebSocketGameService ada(urlOf(server.port()), QStringLiteral("Ada"));
        WebSocketGameService bob(urlOf(server.port()), QStringLiteral("Bob"));
        Device a { &ada };
        Device b { &bob };
        QVERIFY(scenario::signInBoth(a, b, wait));
        QString inviteId;
        // The invitation id arrives only through this signal, so it is captured before Bob sends
        // the invite.
        connect(&ada, &GameService::inviteReceived, this, [&](const QString &id) { inviteId = id; });
        b.matchmaker = bob.makeMatchmaker(MatchRequest { 2, 2 });
        b.matchmaker->setMatchmakerDelegate(&b.heard);
        b.matchmaker->invitePlayer(QStringLiteral("Ada"));
        QVERIFY(wait([&] { return !inviteId.isEmpty(); }, 3));
        ada.answerInvite(inviteId, true);
        QVERIFY(wait([&] { return !a.heard.accepted.isEmpty(); }, 3));
        // Ada's matchmaker is built from the request she accepted and is started explicitly to
        // join Bob.
        a.matchmaker = ada.makeMatchmaker(a.heard.accepted.first());
        a.matchmaker->setMatchmakerDelegate(&a.heard);
        a.matchmaker->start();
        QVERIFY(wait([&] { return a.heard.match && b.heard.match; }, 3));
        // Each found match is pointed at its Device's recorder before messages flow, so
        // exchangeInOrder can see what arrives.
        a.heard.match->setDelegate(&a.heard);
        b.heard.match->setDelegate(&b.heard);
        scenario::exchangeInOrder(a, b, wait, 5);
    }
};

// QTEST_MAIN generates main(). The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(WebSocketTest)
#include "tst_websocket.moc"
