#pragma once

#include "protocol/WebSocketFrames.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QTcpSocket;
class QWebSocket;

namespace gameservice {

// The client end of a WebSocket, with what the game service needs: text messages, pings, and one
// report when a link ends. Qt's own client sets up TLS whenever one is made, even for ws://, which
// loads the TLS libraries (about 5 MB resident); so ws:// links speak the protocol here over a plain
// TCP socket (its framing is protocol/WebSocketFrames), and only wss:// links use Qt's client.
class WebSocketLink : public QObject
{
    Q_OBJECT

public:
    explicit WebSocketLink(qint64 maxMessageBytes, QObject *parent = nullptr);
    ~WebSocketLink() override;

    // Opens a new link to a ws:// or wss:// address, dropping the current one unreported.
    void open(const QUrl &url);
    // Sends when open; dropped otherwise.
    void sendText(const QString &text);
    void ping();
    // Ends the link at once; `closed` follows unless it had already ended.
    void abort();

    bool isOpen() const { return m_phase == Phase::open; }
    QString errorString() const { return m_error; }

signals:
    void opened();
    void textReceived(const QString &text);
    void pongReceived();
    // Once per link, whether it never opened, was dropped, closed by the server or aborted.
    void closed();

private:
    enum class Phase { idle, upgrading, open, closing };
    using Opcode = protocol::websocket::Opcode;

    void openSecure(const QUrl &url);
    void connected();
    void readAvailable();
    bool readUpgradeAnswer();
    void readFrames();
    void sendFrame(Opcode opcode, const QByteArray &payload);
    // Sends a close frame with `code`, then ends the link, reporting `why`.
    void closeWith(quint16 code, const QString &why);
    void ended();

    const qint64 m_maxMessageBytes;
    QPointer<QTcpSocket> m_socket; // a ws:// link
    QPointer<QWebSocket> m_secure; // a wss:// link
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_answer; // the upgrade answer while it arrives
    protocol::websocket::FrameReader m_reader;
    Phase m_phase = Phase::idle;
    QString m_error;
};

} // namespace gameservice
