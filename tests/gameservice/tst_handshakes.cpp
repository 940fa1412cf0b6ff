#include "Scenario.h"

#include "platform/gameservice/WebSocketGameService.h"
#include "server/WebSocketServer.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

using namespace gameservice;
using scenario::Device;

namespace {

// A plain TCP client that never completes its WebSocket upgrade, and when the server closed it.
class RawClient : public QObject
{
public:
    enum class Kind { silent, halfRequest, trickle };

    RawClient(Kind kind, quint16 port, const QHostAddress &from = QHostAddress::LocalHost)
        : kind(kind)
    {
        if (from != QHostAddress::LocalHost)
            socket.bind(from, 0);
        QObject::connect(&socket, &QTcpSocket::connected, this, [this] { started(); });
        QObject::connect(
            &socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
                if (state == QAbstractSocket::UnconnectedState && closedAfter < 0)
                    closedAfter = static_cast<double>(clock.elapsed()) / 1000.0;
            });
        clock.start();
        socket.connectToHost(QHostAddress::LocalHost, port);
    }

    bool isClosed() const { return closedAfter >= 0; }
    void hangUp() { socket.abort(); }

    const Kind kind;
    double closedAfter = -1; // seconds from the connection attempt

private:
    void started()
    {
        switch (kind) {
        case Kind::silent:
            break;
        case Kind::halfRequest:
            // Everything but the blank line that ends the request.
            socket.write(
                "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n");
            break;
        case Kind::trickle:
            // A whole, valid request, sent too slowly to finish before the deadline.
            QObject::connect(&drip, &QTimer::timeout, this, [this] {
                if (sent < request.size() && socket.state() == QAbstractSocket::ConnectedState)
                    socket.write(request.mid(sent++, 1));
            });
            drip.start(300);
            break;
        }
    }

    const QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: "
                               "Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                               "Sec-WebSocket-Version: 13\r\n\r\n";
    QTcpSocket socket;
    QElapsedTimer clock;
    QTimer drip;
    qsizetype sent = 0;
};

const char *nameOf(RawClient::Kind kind)
{
    switch (kind) {
    case RawClient::Kind::silent:
        return "silent";
    case RawClient::Kind::halfRequest:
        return "half a request";
    case RawClient::Kind::trickle:
        return "trickle";
    }
    return "";
}

QUrl urlOf(quint16 port)
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port));
}

// Two players of the server on loopback.
struct Pair
{
    explicit Pair(quint16 port)
        : ada(urlOf(port), QStringLiteral("Ada"))
        , bob(urlOf(port), QStringLiteral("Bob"))
    { }

    WebSocketGameService ada;
    WebSocketGameService bob;
    std::pair<Device, Device> devices { Device { &ada }, Device { &bob } };
};

using RawClients = std::vector<std::unique_ptr<RawClient>>;

// `count` clients from the players' own address, or spread over `addresses` others.
RawClients openRaw(int count, RawClient::Kind kind, quint16 port, int addresses = 0)
{
    RawClients clients;
    for (int i = 0; i < count; ++i) {
        const QHostAddress from = addresses == 0 ? QHostAddress(QHostAddress::LocalHost)
                                                 : QHostAddress(0x7f000002u + quint32(i % addresses));
        clients.push_back(std::make_unique<RawClient>(kind, port, from));
    }
    return clients;
}

int closedCount(const RawClients &clients)
{
    return static_cast<int>(
        std::count_if(clients.begin(), clients.end(), [](const auto &c) { return c->isClosed(); }));
}

} // namespace

// Connections that never become WebSockets, over the real server and real sockets on loopback,
// while real players sign in and play beside them.
class HandshakeTest : public QObject
{
    Q_OBJECT

private:
    scenario::Wait wait = [](const std::function<bool()> &done, double seconds) {
        return QTest::qWaitFor(done, static_cast<int>(seconds * 1000));
    };

private slots:
    void unfinishedUpgradesAreClosedAtTheDeadlineWhilePlayersPlay()
    {
        protocol::Limits limits;
        limits.upgradeDeadline = 1.5;
        WebSocketServer server(limits);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));

        RawClients raw;
        for (auto kind :
            { RawClient::Kind::silent, RawClient::Kind::halfRequest, RawClient::Kind::trickle }) {
            for (auto &client : openRaw(4, kind, server.port()))
                raw.push_back(std::move(client));
        }
        QVERIFY(wait([&] { return server.pendingUpgrades() == raw.size(); }, 2));

        // Players sign in, are matched and play while every one of those sockets is still open.
        Pair players(server.port());
        auto &[a, b] = players.devices;
        QVERIFY(scenario::signInBoth(a, b, wait));
        QVERIFY(scenario::matchBySearch(a, b, wait));
        scenario::exchangeInOrder(a, b, wait, 5);
        QVERIFY(closedCount(raw) < static_cast<int>(raw.size()));

        QVERIFY(wait(
            [&] { return closedCount(raw) == static_cast<int>(raw.size()); }, limits.upgradeDeadline + 3));
        for (const auto &client : raw) {
            // Never before the deadline (the server's clock starts a little after the client's).
            QVERIFY2(client->closedAfter > limits.upgradeDeadline * 0.8, nameOf(client->kind));
            QVERIFY2(client->closedAfter < limits.upgradeDeadline + 2.5, nameOf(client->kind));
        }
        QCOMPARE(server.pendingUpgrades(), 0u);
        QCOMPARE(server.sessionCount(), 2u);
        QCOMPARE(server.matchCount(), 1u);
        QVERIFY(a.heard.states.isEmpty());
        QVERIFY(b.heard.states.isEmpty());
    }

    void connectionsOverABoundAreRefused_data()
    {
        QTest::addColumn<int>("bounded"); // which of the bounds below is set to 4
        QTest::addColumn<int>("addresses"); // how many addresses the flood comes from
        // The players come from 127.0.0.1, the flood from 127.0.0.2 onwards.
        QTest::newRow("pending upgrades, from many addresses") << 0 << 10;
        QTest::newRow("pending upgrades from one address") << 1 << 1;
        QTest::newRow("open connections from one address") << 2 << 1;
    }

    void connectionsOverABoundAreRefused()
    {
        QFETCH(int, bounded);
        QFETCH(int, addresses);
        constexpr std::size_t protocol::Limits::*bounds[] = { &protocol::Limits::maxPendingUpgrades,
            &protocol::Limits::maxPendingPerAddress, &protocol::Limits::maxConnectionsPerAddress };
        constexpr int bound = 4;
        protocol::Limits limits;
        limits.upgradeDeadline = 2.5;
        limits.*bounds[bounded] = bound;
        const bool everyoneWaits = bounded == 0;
        WebSocketServer server(limits);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));

        Pair players(server.port());
        auto &[a, b] = players.devices;
        QVERIFY(scenario::signInBoth(a, b, wait));
        QVERIFY(scenario::matchBySearch(a, b, wait));

        const RawClients flood = openRaw(10, RawClient::Kind::silent, server.port(), addresses);
        // The ones over the bound are closed at once, long before the deadline; the rest are held.
        QVERIFY(wait([&] { return closedCount(flood) == 10 - bound; }, 2));
        QTest::qWait(200);
        QCOMPARE(closedCount(flood), 10 - bound);
        QCOMPARE(server.pendingUpgrades(), static_cast<std::size_t>(bound));

        // The signed-in players go on playing meanwhile.
        scenario::exchangeInOrder(a, b, wait, 5);
        QVERIFY(a.heard.states.isEmpty());
        QVERIFY(b.heard.states.isEmpty());

        // A newcomer gets in: at once when only the flood's address is bounded, after the deadline
        // (the game keeps trying) when every pending place was taken.
        WebSocketGameService cyd(urlOf(server.port()), QStringLiteral("Cyd"));
        Device c { &cyd };
        c.signIn();
        QVERIFY(wait([&] { return c.heard.signIns == 1; }, everyoneWaits ? limits.upgradeDeadline + 5 : 2));
        QVERIFY(wait([&] { return closedCount(flood) == 10; }, limits.upgradeDeadline + 2));
        QCOMPARE(server.pendingUpgrades(), 0u);
        QCOMPARE(server.sessionCount(), 3u);
    }

    void placesAreGivenBackWhenConnectionsClose()
    {
        // Room for two connections, both pending at once, from one address: every place taken
        // and not given back would shut the address out within a few rounds.
        protocol::Limits limits;
        limits.maxConnectionsPerAddress = 2;
        limits.maxPendingPerAddress = 2;
        WebSocketServer server(limits);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        for (int round = 0; round < 4; ++round) {
            // Pending connections the client gives up on, then players who sign in and leave.
            RawClients raw = openRaw(2, RawClient::Kind::halfRequest, server.port());
            QVERIFY(wait([&] { return server.pendingUpgrades() == 2; }, 2));
            for (auto &client : raw)
                client->hangUp();
            QVERIFY(wait([&] { return server.pendingUpgrades() == 0; }, 2));

            auto players = std::make_unique<Pair>(server.port());
            auto &[a, b] = players->devices;
            QVERIFY2(scenario::signInBoth(a, b, wait), qPrintable(QStringLiteral("round %1").arg(round)));
            players->bob.dropConnection();
            players.reset();
            QVERIFY(wait([&] { return server.sessionCount() == 0; }, 3));
        }
    }
};

QTEST_GUILESS_MAIN(HandshakeTest)
#include "tst_handshakes.moc"
