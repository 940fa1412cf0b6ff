#include "OnlineGame.h"
#include "gameservice/BlackholeProxy.h"

#include "platform/gameservice/WebSocketGameService.h"
#include "server/WebSocketServer.h"
#include "support/ConsoleCapture.h"
#include "support/QmlWarnings.h"

#include <QSignalSpy>

using namespace online;

namespace {

// Short ping deadlines, so a silent client is noticed within seconds; the waits below allow a busy
// machine several times as long.
protocol::Limits quickLimits()
{
    protocol::Limits limits;
    limits.pingInterval = 0.5;
    limits.silenceDeadline = 4.0;
    return limits;
}

QUrl urlOf(quint16 port)
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port));
}

// The real server on a free loopback port; Ada connects directly, Bob through a relay that can go
// silent.
struct Network
{
    Network()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            qFatal("The server cannot listen: %s", qPrintable(server.errorString()));
        proxy = std::make_unique<BlackholeProxy>(server.port());
        ada = std::make_unique<WebSocketGameService>(urlOf(server.port()), QStringLiteral("Ada"));
        bob = std::make_unique<WebSocketGameService>(urlOf(proxy->port()), QStringLiteral("Bob"));
        bob->setKeepAlive(0.5, 4.0);
        a = std::make_unique<Device>(ada.get());
        b = std::make_unique<Device>(bob.get());
    }

    protocol::Limits limits = quickLimits();
    WebSocketServer server { limits };
    std::unique_ptr<BlackholeProxy> proxy;
    std::unique_ptr<WebSocketGameService> ada;
    std::unique_ptr<WebSocketGameService> bob;
    std::unique_ptr<Device> a;
    std::unique_ptr<Device> b;
};

const Wait realWait = [](const std::function<bool()> &done, double seconds) {
    return QTest::qWaitFor(done, static_cast<int>(seconds * 1000));
};

} // namespace

class OnlineOverWebSocketTest : public QObject
{
    Q_OBJECT

private slots:
    void aWholeGameKeepsBothBoardsTheSame_data() { addRollRows(); }

    void aWholeGameKeepsBothBoardsTheSame()
    {
        QFETCH(bool, tie);
        ConsoleCapture console;
        Network net;
        Device *receiver = nullptr;
        playWholeGame(*net.a, *net.b, realWait, tie, receiver);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(receiver);

        // The receiver's game ends a second after the last move reached it, not before (a busy machine
        // can only make it later).
        double endedAt = 0;
        connect(&receiver->manager, &GameCenterManager::isGameOverChanged, this,
            [&] { endedAt = Scheduler::shared().now(); });
        QVERIFY(realWait([&] { return receiver->manager.isGameOver(); }, 10));
        QVERIFY2(endedAt - receiver->handled.lastArrivedAt >= 0.99,
            qPrintable(QString::number(endedAt - receiver->handled.lastArrivedAt)));
        checkQuietConsole(console.lines(), tie);
    }

    void losingOneSideIsReportedToTheOther_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cutSideHearsIt");
        QTest::newRow("socket closed") << QStringLiteral("close") << true;
        QTest::newRow("service destroyed") << QStringLiteral("destroy") << false;
        QTest::newRow("network silent") << QStringLiteral("silence") << true;
    }

    void losingOneSideIsReportedToTheOther()
    {
        QFETCH(QString, how);
        QFETCH(bool, cutSideHearsIt);
        ConsoleCapture console;
        Network net;
        Device &a = *net.a;
        Device &b = *net.b;
        const QString bobName = b.name();
        matchAndAssignSides(a, b, realWait);
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < 2; ++i) {
            bool over = false;
            Device &mover = toMove(a, b);
            playLocalMove(mover, &mover == &a ? b : a, realWait, over);
            if (QTest::currentTestFailed())
                return;
        }

        if (how == QLatin1String("close"))
            net.bob->dropConnection();
        else if (how == QLatin1String("destroy"))
            net.bob.reset();
        else
            net.proxy->freeze();

        // Noticed by the server within its silence deadline at most (at once for a closed socket);
        // the wait allows a busy machine three times that.
        QVERIFY(realWait([&] { return a.manager.connectionLost(); }, 3 * net.limits.silenceDeadline));
        QVERIFY(console.lines().contains(bobName + QStringLiteral(" disconnected")));
        if (cutSideHearsIt)
            QVERIFY(realWait([&] { return b.manager.connectionLost(); }, 3 * net.limits.silenceDeadline));

        // The alert's OK leaves the match, and the menu shows on the next turn.
        a.manager.leaveMatch();
        QVERIFY(!a.manager.isMatched() && !a.manager.connectionLost());
        QVERIFY(realWait([&] { return a.manager.path().isEmpty(); }, 5));
        QVERIFY(!a.manager.isGameOver());
    }
};

VELLMOOR_QML_TEST_MAIN(OnlineOverWebSocketTest)
#include "tst_online_websocket.moc"
