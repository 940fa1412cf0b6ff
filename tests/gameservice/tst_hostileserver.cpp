#include "HostileServer.h"
#include "Scenario.h"

#include "platform/gameservice/WebSocketGameService.h"
#include "protocol/Limits.h"
#include "support/FakeScheduler.h"

#include <QSignalSpy>
#include <QTest>

using namespace gameservice;
using namespace scripted;

namespace {

// Ada's service against the hostile server, on the fake clock.
struct Client
{
    explicit Client(HostileServer &hostile)
        : service(hostile.server.url(), QStringLiteral("Ada"))
    {
        // The server answers every ping, but the answers arrive only while the test waits on the
        // sockets, not while it moves the clock; links ended for silence are not what these tests
        // are about.
        service.setKeepAlive(2.0, 1e9);
    }

    WebSocketGameService service;
    scenario::Device device { &service };
};

// Warnings written while it lives, from the game service only.
class WarningCapture
{
public:
    WarningCapture() { m_previous = qInstallMessageHandler(&WarningCapture::handle); }
    ~WarningCapture() { qInstallMessageHandler(m_previous); }

    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg && text.startsWith(QStringLiteral("game service:")))
            lines().append(text);
    }

    QtMessageHandler m_previous = nullptr;
};

constexpr double step = 0.25;

} // namespace

// The game service's client against servers that misbehave in ways ours never does: it must give
// up on them in time, back off, stay quiet in the log and keep its memory bounded.
class HostileServerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { WarningCapture::lines().clear(); }

    void aSignInWithoutWelcomeIsGivenUpAtTheDeadline_data()
    {
        QTest::addColumn<int>("upgrade");
        QTest::newRow("silent after connect") << int(HostileServer::Upgrade::silent);
        QTest::newRow("trickled upgrade") << int(HostileServer::Upgrade::trickled);
        QTest::newRow("upgrade without welcome") << int(HostileServer::Upgrade::answered);
    }
    void aSignInWithoutWelcomeIsGivenUpAtTheDeadline()
    {
        QFETCH(int, upgrade);
        ScopedFakeScheduler clock;
        HostileServer hostile(static_cast<HostileServer::Upgrade>(upgrade));
        int hellos = 0;
        hostile.onMessage = [&](const wire::ClientMessage &message) {
            hellos += std::holds_alternative<wire::Hello>(message) ? 1 : 0;
        };
        Client ada(hostile);
        ada.device.signIn();
        const bool answered = upgrade == int(HostileServer::Upgrade::answered);
        QVERIFY(QTest::qWaitFor([&] { return hostile.requests == 1 && (!answered || hellos == 1); }, 5000));

        // The trickle drips a byte a second; nothing gives up before the deadline.
        const double deadline = ProtocolGameService::signInDeadline;
        for (int second = 1; second < deadline; ++second) {
            clock->advance(1);
            hostile.drip();
        }
        clock->advance(1 - step);
        QVERIFY(ada.device.heard.signInErrors.isEmpty());
        QCOMPARE(hostile.server.connections(), 1);

        // At the deadline: told once that the service cannot be reached (the sheet says so until a
        // sign-in), the connection closed, and another tried after the back-off's first pause.
        clock->advance(step);
        QCOMPARE(ada.device.heard.signInErrors.size(), 1);
        QVERIFY(ada.device.heard.signInErrors.first().startsWith(
            QStringLiteral("Cannot reach the game service at")));
        QVERIFY(QTest::qWaitFor([&] { return hostile.server.history[0].ended >= 0; }, 5000));
        QCOMPARE(clock->nextDue(), deadline + ProtocolGameService::firstRetryDelay);
        clock->advance(ProtocolGameService::firstRetryDelay);
        QVERIFY(QTest::qWaitFor([&] { return hostile.server.connections() == 2; }, 5000));
        QCOMPARE(ada.device.heard.signIns, 0);
        QCOMPARE(ada.device.heard.signInErrors.size(), 1);
    }

    // The server signs the client in and breaks the link, over and over; what the fourth link does
    // before it breaks decides whether the pauses start short again.
    void brokenLinksAreRetriedWithGrowingPauses_data()
    {
        QTest::addColumn<QString>("fourth");
        QTest::addColumn<QList<double>>("pauses"); // from the end of each link to the next connection
        QTest::newRow("broken at once") << QString() << QList<double> { 1, 2, 4, 8, 16 };
        QTest::newRow("healthy for a while") << QStringLiteral("healthy") << QList<double> { 1, 2, 4, 1, 2 };
        QTest::newRow("a match played") << QStringLiteral("match") << QList<double> { 1, 2, 4, 1, 2 };
    }
    void brokenLinksAreRetriedWithGrowingPauses()
    {
        QFETCH(QString, fourth);
        QFETCH(QList<double>, pauses);
        ScopedFakeScheduler clock;
        HostileServer hostile(HostileServer::Upgrade::answered);
        Client ada(hostile);
        int welcomed = 0;
        hostile.onMessage = [&](const wire::ClientMessage &message) {
            if (std::holds_alternative<wire::Hello>(message)) {
                hostile.welcome();
                if (++welcomed != 4 || fourth.isEmpty())
                    hostile.breakLink();
            } else if (std::holds_alternative<wire::Find>(message)) {
                hostile.say(wire::Matched { "m1", { "p2", "Bob" } });
                hostile.say(wire::Relayed { "p2", QByteArray("{}").toBase64().toStdString() });
                hostile.breakLink();
            }
        };
        ada.device.signIn();
        QList<double> measured;
        for (int link = 0; link < pauses.size(); ++link) {
            QVERIFY(QTest::qWaitFor([&] { return welcomed == link + 1; }, 5000));
            if (link == 3 && !fourth.isEmpty()) {
                QVERIFY(QTest::qWaitFor([&] { return ada.service.isAuthenticated(); }, 5000));
                if (fourth == QLatin1String("healthy")) {
                    clock->advance(ProtocolGameService::healthyLinkSeconds + 1);
                    hostile.breakLink();
                } else {
                    ada.device.search();
                }
            }
            // The client closed the link before the server saw it end; by then its only task is
            // the next attempt.
            QVERIFY(QTest::qWaitFor([&] { return hostile.server.history[link].ended >= 0; }, 5000));
            clock->advance(0);
            const auto due = clock->nextDue();
            QVERIFY(due);
            measured.append(*due - clock->now());
            clock->advance(*due - clock->now());
            QVERIFY(QTest::qWaitFor([&] { return hostile.server.connections() == link + 2; }, 5000));
        }
        QCOMPARE(measured, pauses);
        if (fourth == QLatin1String("match"))
            QVERIFY(ada.device.heard.match);
    }

    void repeatedWarningsAreCounted_data()
    {
        QTest::addColumn<QByteArray>("junk");
        QTest::newRow("unreadable messages") << textFrame("GET / HTTP/1.1");
        QTest::newRow("refusals") << textFrame(wire::encode(wire::Failure { wire::code::badMessage, "no" }));
    }
    void repeatedWarningsAreCounted()
    {
        QFETCH(QByteArray, junk);
        ScopedFakeScheduler clock;
        WarningCapture warnings;
        HostileServer hostile(HostileServer::Upgrade::answered);
        Client ada(hostile);
        // An invitation after the junk tells the test that all of it has been read.
        int invitations = 0;
        QObject::connect(&ada.service, &GameService::inviteReceived, [&] { ++invitations; });
        const auto sendThenMark = [&](int repeats) {
            hostile.server.send(junk.repeated(repeats));
            hostile.say(wire::Invited { "i" + std::to_string(invitations), { "p2", "Eve" } });
        };
        hostile.onMessage = [&](const wire::ClientMessage &message) {
            if (std::holds_alternative<wire::Hello>(message)) {
                hostile.welcome();
                sendThenMark(1000);
            }
        };
        ada.device.signIn();
        QVERIFY(QTest::qWaitFor([&] { return invitations == 1; }, 5000));
        QCOMPARE(WarningCapture::lines().size(), 1);

        // The rest are counted at the end of the period; a quiet period writes nothing.
        clock->advance(10);
        QCOMPARE(WarningCapture::lines().size(), 2);
        QVERIFY2(WarningCapture::lines()[1].contains(QStringLiteral("999 more")),
            qPrintable(WarningCapture::lines()[1]));
        clock->advance(10);
        QCOMPARE(WarningCapture::lines().size(), 2);
        // After the quiet period the next one is written in full again.
        sendThenMark(1);
        QVERIFY(QTest::qWaitFor([&] { return invitations == 2; }, 5000));
        QCOMPARE(WarningCapture::lines().size(), 3);
        QCOMPARE(WarningCapture::lines()[2], WarningCapture::lines()[0]);
    }

    void invitationsPastTheServersOwnLimitAreNotKept()
    {
        ScopedFakeScheduler clock;
        WarningCapture warnings;
        HostileServer hostile(HostileServer::Upgrade::answered);
        Client ada(hostile);
        const auto invite = [&](int n) {
            hostile.say(wire::Invited { "i" + std::to_string(n), { "p" + std::to_string(n), "Eve" } });
        };
        // A refusal after the invitations tells the test that all of them have been read.
        const auto mark = [&] { hostile.say(wire::Failure { wire::code::badMessage, "mark" }); };
        hostile.onMessage = [&](const wire::ClientMessage &message) {
            if (!std::holds_alternative<wire::Hello>(message))
                return;
            hostile.welcome();
            for (int n = 0; n < 100; ++n)
                invite(n);
            for (int n = 0; n < 100; ++n)
                invite(0);
            mark();
        };
        QSignalSpy offered(&ada.service, &GameService::inviteReceived);
        ada.device.signIn();
        QVERIFY(QTest::qWaitFor([&] { return WarningCapture::lines().size() == 1; }, 5000));
        const auto limit = static_cast<int>(protocol::Limits {}.maxInvitesPerPlayer);
        QCOMPARE(offered.count(), limit);
        // An answer makes room for one more.
        ada.service.answerInvite(QStringLiteral("i0"), false);
        invite(100);
        invite(101);
        clock->advance(10); // the refusals' warning period ends
        mark();
        QVERIFY(QTest::qWaitFor([&] { return WarningCapture::lines().size() == 2; }, 5000));
        QCOMPARE(offered.count(), limit + 1);
        QCOMPARE(offered.last().at(0).toString(), QStringLiteral("i100"));
    }
};

QTEST_GUILESS_MAIN(HostileServerTest)
#include "tst_hostileserver.moc"
