#pragma once

#include "platform/Scheduler.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <optional>

// The server's end of the client's WebSocket, scripted byte by byte by a test: it answers the
// upgrade as told and reads the client's frames, so it can say and do what no server of ours would.
namespace scripted {

// One frame as a server writes it: never masked.
inline QByteArray serverFrame(quint8 first, const QByteArray &payload, bool forceLong = false)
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

inline QByteArray textFrame(const std::string &text)
{
    return serverFrame(0x81, QByteArray::fromStdString(text));
}

inline QByteArray closeCode(quint16 code)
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

    quint8 opcode() const { return first & 0x0F; }
};

// Each new connection replaces the one before as the server's peer; what the old one sent is
// forgotten.
class ScriptedServer : public QObject
{
public:
    ScriptedServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *peer = m_server.nextPendingConnection()) {
                m_peer = peer;
                m_received.clear();
                const qsizetype index = history.size();
                history.append({ Scheduler::shared().now(), -1 });
                connect(peer, &QTcpSocket::disconnected, this,
                    [this, index] { history[index].ended = Scheduler::shared().now(); });
                connect(peer, &QTcpSocket::readyRead, this, [this, peer] {
                    if (peer != m_peer || m_deaf)
                        return;
                    m_received += peer->readAll();
                    if (onReceived)
                        onReceived();
                });
                m_deaf = false;
                if (onConnection)
                    onConnection();
            }
        });
    }

    QUrl url(const char *scheme = "ws") const
    {
        return QUrl(
            QStringLiteral("%1://127.0.0.1:%2/play").arg(QLatin1String(scheme)).arg(m_server.serverPort()));
    }

    int connections() const { return static_cast<int>(history.size()); }
    QByteArray received() const { return m_received; }
    QTcpSocket *peer() const { return m_peer; }

    // The upgrade request, once it has arrived whole; taken, so what follows it is left.
    std::optional<QByteArray> takeRequest()
    {
        const qsizetype end = m_received.indexOf("\r\n\r\n");
        if (end < 0)
            return std::nullopt;
        const QByteArray request = m_received.left(end + 4);
        m_received.remove(0, end + 4);
        return request;
    }

    // Waits for the upgrade request.
    QByteArray request()
    {
        std::optional<QByteArray> found;
        if (!QTest::qWaitFor([&] { return (found = takeRequest()).has_value(); }, 3000))
            return {};
        return *found;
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
        if (!m_peer)
            return;
        m_peer->write(bytes);
        m_peer->flush();
    }

    // Leaves whatever the client sends from now on unread, in the network's buffers, as a server
    // that stopped reading would.
    void stopReading()
    {
        m_deaf = true;
        if (m_peer)
            m_peer->setReadBufferSize(1024);
    }

    // The client's next frame, unmasked, once it has arrived whole.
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

    // Waits for the client's next frame.
    std::optional<ClientFrame> nextFrame()
    {
        std::optional<ClientFrame> frame;
        if (!QTest::qWaitFor([&] { return (frame = takeFrame()).has_value(); }, 3000))
            return std::nullopt;
        return frame;
    }

    bool peerClosed() const { return !m_peer || m_peer->state() == QAbstractSocket::UnconnectedState; }

    // Every connection, on the shared scheduler's clock.
    struct Connection
    {
        double arrived;
        double ended; // -1 while open
    };
    QList<Connection> history;
    // Told of each new connection, and of each read from the newest one.
    std::function<void()> onConnection;
    std::function<void()> onReceived;

private:
    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
    QByteArray m_received;
    bool m_deaf = false;
};

} // namespace scripted
