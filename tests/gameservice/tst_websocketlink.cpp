#include "platform/gameservice/WebSocketLink.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <optional>

using gameservice::WebSocketLink;

namespace {

constexpr qint64 maxMessage = 64 * 1024;

// One frame as the server writes it: never masked.
QByteArray serverFrame(quint8 first, const QByteArray &payload, bool forceLong = false)
{
    QByteArray frame(1, char(first));
    const qsizetype size = payload.size();
    uchar length[8];
    if (forceLong || size > 0xFFFF) {
        frame.append(char(127));
        qToBigEndian<quint64>(quint64(size), length);
        frame.append(reinterpret_cast<const char *>(length), 8);
    } else if (size >= 126) {
        frame.append(char(126));
        qToBigEndian<quint16>(quint16(size), length);
        frame.append(reinterpret_cast<const char *>(length), 2);
    } else {
        frame.append(char(size));
    }
    return frame + payload;
}

QByteArray closeCode(quint16 code)
{
    uchar bytes[2];
    qToBigEndian<quint16>(code, bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes), 2);
}

struct ClientFrame
{
    quint8 first = 0;
    bool masked = false;
    QByteArray payload;
};

bool tlsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libssl");
}

// The server's end, scripted by the test: it answers the upgrade as told and reads the client's
// frames.
class ScriptedServer : public QObject
{
public:
    ScriptedServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_peer = m_server.nextPendingConnection();
            connect(m_peer, &QTcpSocket::readyRead, this, [this] { m_received += m_peer->readAll(); });
        });
    }

    QUrl url(const char *scheme = "ws") const
    {
        return QUrl(
            QStringLiteral("%1://127.0.0.1:%2/play").arg(QLatin1String(scheme)).arg(m_server.serverPort()));
    }

    QByteArray received() const { return m_received; }

    // Waits for the upgrade request; returns it, without the bytes after it.
    QByteArray request()
    {
        if (!QTest::qWaitFor([this] { return m_received.contains("\r\n\r\n"); }, 3000))
            return {};
        const qsizetype end = m_received.indexOf("\r\n\r\n") + 4;
        const QByteArray request = m_received.left(end);
        m_received.remove(0, end);
        return request;
    }

    static QByteArray acceptFor(const QByteArray &request)
    {
        const qsizetype at = request.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray key = request.mid(at, request.indexOf("\r\n", at) - at);
        return QCryptographicHash::hash(
            key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
            .toBase64();
    }

    static QByteArray switching(const QByteArray &accept)
    {
        return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\n"
               "Sec-WebSocket-Accept: "
            + accept + "\r\n\r\n";
    }

    bool acceptUpgrade()
    {
        const QByteArray asked = request();
        if (asked.isEmpty())
            return false;
        send(switching(acceptFor(asked)));
        return true;
    }

    void send(const QByteArray &bytes)
    {
        m_peer->write(bytes);
        m_peer->flush();
    }

    // The client's next frame, unmasked.
    std::optional<ClientFrame> nextFrame()
    {
        std::optional<ClientFrame> frame;
        if (!QTest::qWaitFor([&] { return (frame = takeFrame()).has_value(); }, 3000))
            return std::nullopt;
        return frame;
    }

    bool peerClosed() const { return !m_peer || m_peer->state() == QAbstractSocket::UnconnectedState; }

private:
    std::optional<ClientFrame> takeFrame()
    {
        const auto *bytes = reinterpret_cast<const uchar *>(m_received.constData());
        if (m_received.size() < 2)
            return std::nullopt;
        ClientFrame frame;
        frame.first = bytes[0];
        frame.masked = bytes[1] & 0x80;
        qsizetype length = bytes[1] & 0x7F;
        qsizetype at = 2;
        if (length == 126) {
            if (m_received.size() < 4)
                return std::nullopt;
            length = qFromBigEndian<quint16>(bytes + 2);
            at = 4;
        } else if (length == 127) {
            if (m_received.size() < 10)
                return std::nullopt;
            length = qsizetype(qFromBigEndian<quint64>(bytes + 2));
            at = 10;
        }
        const qsizetype maskAt = at;
        if (frame.masked)
            at += 4;
        if (m_received.size() < at + length)
            return std::nullopt;
        frame.payload = m_received.mid(at, length);
        if (frame.masked)
            for (qsizetype i = 0; i < length; ++i)
                frame.payload[i] = char(frame.payload[i] ^ m_received[maskAt + i % 4]);
        m_received.remove(0, at + length);
        return frame;
    }

    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
    QByteArray m_received;
};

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
