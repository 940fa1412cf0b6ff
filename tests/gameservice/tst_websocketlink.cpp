#include "ScriptedServer.h"

#include "platform/gameservice/WebSocketLink.h"

#include <QFile>
#include <QTest>

using gameservice::WebSocketLink;
using namespace scripted;

namespace {

constexpr qint64 maxMessage = 64 * 1024;

bool tlsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libssl");
}

// What a link told its owner.
struct Heard
{
    explicit Heard(WebSocketLink &link)
    {
        QObject::connect(&link, &WebSocketLink::opened, [this] { ++opened; });
        QObject::connect(
            &link, &WebSocketLink::textReceived, [this](const QString &text) { texts.append(text); });
        QObject::connect(&link, &WebSocketLink::pongReceived, [this] { ++pongs; });
        QObject::connect(&link, &WebSocketLink::closed, [this] { ++closed; });
    }
    int opened = 0;
    int pongs = 0;
    int closed = 0;
    QStringList texts;
};

// A link whose upgrade a scripted server accepted.
struct OpenedLink
{
    bool open()
    {
        link.open(server.url());
        return server.acceptUpgrade() && QTest::qWaitFor([this] { return heard.opened == 1; }, 3000);
    }

    ScriptedServer server;
    WebSocketLink link { maxMessage };
    Heard heard { link };
};

} // namespace

// The game service's WebSocket client against a server scripted byte by byte.
class WebSocketLinkTest : public QObject
{
    Q_OBJECT

private slots:
    // First, while nothing has loaded the TLS libraries yet.
    void aPlainLinkSpeaksWebSocketWithoutLoadingTls()
    {
        if (tlsLoaded())
            QSKIP("the TLS libraries were loaded before the test");
        ScriptedServer server;
        WebSocketLink link(maxMessage);
        Heard heard(link);
        link.open(server.url());
        const QByteArray request = server.request();
        QVERIFY(request.startsWith("GET /play HTTP/1.1\r\n"));
        QVERIFY(request.contains("\r\nHost: 127.0.0.1:"));
        QVERIFY(request.contains("\r\nSec-WebSocket-Version: 13\r\n"));
        // Until the upgrade is answered, nothing is sent.
        link.sendText(QStringLiteral("too early"));
        server.send(ScriptedServer::switching(ScriptedServer::acceptFor(request)));
        QTRY_COMPARE(heard.opened, 1);

        // A text in two fragments with a ping between them, and one with a 16-bit length.
        const QByteArray accented = QStringLiteral("h\u00e9llo").toUtf8();
        const QString longText(300, QLatin1Char('x'));
        server.send(serverFrame(0x01, accented.left(2)) + serverFrame(0x89, "p1")
            + serverFrame(0x80, accented.mid(2)) + serverFrame(0x81, longText.toLatin1()));
        QTRY_COMPARE(heard.texts, QStringList({ QStringLiteral("h\u00e9llo"), longText }));
        auto pong = server.nextFrame();
        QVERIFY(pong);
        QCOMPARE(pong->first, quint8(0x8A));
        QVERIFY(pong->masked);
        QCOMPARE(pong->payload, QByteArray("p1"));

        link.sendText(QStringLiteral("hi"));
        link.sendText(longText);
        link.ping();
        for (const auto &[first, payload] :
            { std::pair<quint8, QByteArray> { 0x81, "hi" }, { 0x81, longText.toLatin1() }, { 0x89, {} } }) {
            const auto frame = server.nextFrame();
            QVERIFY(frame);
            QCOMPARE(frame->first, first);
            QVERIFY(frame->masked);
            QCOMPARE(frame->payload, payload);
        }
        server.send(serverFrame(0x8A, {}));
        QTRY_COMPARE(heard.pongs, 1);

        // The server's close is answered with its code and ends the link once.
        server.send(serverFrame(0x88, closeCode(1001)));
        const auto answer = server.nextFrame();
        QVERIFY(answer);
        QCOMPARE(answer->first, quint8(0x88));
        QCOMPARE(answer->payload, closeCode(1001));
        QTRY_COMPARE(heard.closed, 1);
        QVERIFY(link.errorString().contains(QStringLiteral("1001")));
        QTRY_VERIFY(server.peerClosed());
        QCOMPARE(heard.opened, 1);
        QVERIFY(!tlsLoaded());
    }

    void refusedUpgradesNeverOpen_data()
    {
        QTest::addColumn<QByteArray>("answer"); // "%accept%" stands for the right key
        QTest::newRow("wrong key") << ScriptedServer::switching("bm90IHRoZSBrZXk=");
        QTest::newRow("not switching") << QByteArray("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
        QTest::newRow("no upgrade header") << QByteArray("HTTP/1.1 101 Switching Protocols\r\nConnection: "
                                                         "Upgrade\r\nSec-WebSocket-Accept: %accept%\r\n\r\n");
        QTest::newRow("an answer that never ends") << QByteArray(9000, 'a');
    }
    void refusedUpgradesNeverOpen()
    {
        QFETCH(QByteArray, answer);
        ScriptedServer server;
        WebSocketLink link(maxMessage);
        Heard heard(link);
        link.open(server.url());
        const QByteArray request = server.request();
        QVERIFY(!request.isEmpty());
        server.send(answer.replace("%accept%", ScriptedServer::acceptFor(request)));
        QTRY_COMPARE(heard.closed, 1);
        QCOMPARE(heard.opened, 0);
        QVERIFY(!link.isOpen());
        QVERIFY(!link.errorString().isEmpty());
    }

    // Each row is what the server sends once the link is open, and the code the client closes with.
    void brokenFramesCloseTheLink_data()
    {
        QTest::addColumn<QByteArray>("frames");
        QTest::addColumn<int>("code");
        QByteArray masked = serverFrame(0x81, "abcd");
        masked[1] = char(masked[1] | 0x80);
        masked.insert(2, QByteArray(4, '\0'));
        QTest::newRow("masked by the server") << masked << 1002;
        QTest::newRow("reserved bit") << serverFrame(0xC1, "x") << 1002;
        QTest::newRow("unknown opcode") << serverFrame(0x83, "x") << 1002;
        QTest::newRow("continuation without a start") << serverFrame(0x80, "x") << 1002;
        QTest::newRow("new message inside a fragmented one")
            << serverFrame(0x01, "a") + serverFrame(0x81, "b") << 1002;
        QTest::newRow("fragmented ping") << serverFrame(0x09, "x") << 1002;
        QTest::newRow("announced oversize frame, payload never sent")
            << serverFrame(0x81, {}, true).left(2) + QByteArray::fromHex("0000000000010001") << 1009;
        QTest::newRow("oversize in fragments")
            << serverFrame(0x01, QByteArray(40000, 'a')) + serverFrame(0x80, QByteArray(40000, 'a')) << 1009;
        QTest::newRow("text that is not UTF-8") << serverFrame(0x81, "\xC3\x28") << 1007;
    }
    void brokenFramesCloseTheLink()
    {
        QFETCH(QByteArray, frames);
        QFETCH(int, code);
        OpenedLink opened;
        QVERIFY(opened.open());
        opened.server.send(frames);
        const auto close = opened.server.nextFrame();
        QVERIFY(close);
        QCOMPARE(close->first, quint8(0x88));
        QCOMPARE(close->payload, closeCode(quint16(code)));
        QTRY_COMPARE(opened.heard.closed, 1);
        QVERIFY(opened.heard.texts.isEmpty());
        QTRY_VERIFY(opened.server.peerClosed());
    }

    // A server that floods pings and reads nothing: the answers cannot leave, and past the bound
    // the link ends instead of holding them all.
    void aServerThatStopsReadingIsDroppedAtTheBound()
    {
        OpenedLink opened;
        QVERIFY(opened.open());
        ScriptedServer &server = opened.server;
        server.stopReading();
        // Pings with the longest payload a control frame may carry, as fast as the network takes them.
        QByteArray pings;
        for (int i = 0; i < 512; ++i)
            pings += serverFrame(0x89, QByteArray(125, 'p'));
        const qint64 pongBytes = 2 + 4 + 125;
        qint64 mostUnsent = 0;
        // Without a bound the client would grow as long as the flood lasts; a few times the bound
        // is enough to tell.
        QVERIFY(QTest::qWaitFor(
            [&] {
                mostUnsent = std::max(mostUnsent, opened.link.unsentBytes());
                if (opened.heard.closed == 1 || mostUnsent >= 4 * WebSocketLink::maxUnsentBytes)
                    return true;
                if (server.peer()->bytesToWrite() < 256 * 1024)
                    server.send(pings);
                return false;
            },
            30000));
        QCOMPARE(opened.heard.closed, 1);
        QVERIFY2(
            mostUnsent <= WebSocketLink::maxUnsentBytes + pongBytes, qPrintable(QString::number(mostUnsent)));
        QVERIFY(!opened.link.isOpen());
        QVERIFY(opened.link.errorString().contains(QStringLiteral("stopped reading")));
    }

    void abortEndsTheLinkOnceAndAnotherOpenStartsAfresh()
    {
        OpenedLink opened;
        QVERIFY(opened.open());
        WebSocketLink &link = opened.link;
        Heard &heard = opened.heard;
        link.abort();
        QCOMPARE(heard.closed, 1);
        link.abort();
        QCOMPARE(heard.closed, 1);
        QVERIFY(!link.isOpen());

        ScriptedServer second;
        link.open(second.url());
        QVERIFY(second.acceptUpgrade());
        QTRY_COMPARE(heard.opened, 2);
        second.send(serverFrame(0x81, "again"));
        QTRY_COMPARE(heard.texts, QStringList { QStringLiteral("again") });
        QCOMPARE(heard.closed, 1);
    }

    // Last: this one loads the TLS libraries.
    void aSecureAddressStartsWithTls()
    {
        ScriptedServer server;
        WebSocketLink link(maxMessage);
        Heard heard(link);
        link.open(server.url("wss"));
        // A TLS handshake record, not an HTTP request.
        QTRY_VERIFY(server.received().size() >= 2);
        QCOMPARE(server.received().left(2), QByteArray("\x16\x03"));
        link.abort();
        QCOMPARE(heard.closed, 1);
        QCOMPARE(heard.opened, 0);
    }
};

QTEST_MAIN(WebSocketLinkTest)
#include "tst_websocketlink.moc"
