#pragma once

#include "protocol/WebSocketFrames.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QTcpSocket;

namespace gameservice {

// The client end of a WebSocket, with what the game service needs: text messages, pings, and one
// report when a link ends. Qt's own client sets up TLS whenever one is made, even for ws://, which
// loads the TLS libraries (about 5 MB resident); so the protocol is spoken here (its framing is
// protocol/WebSocketFrames) over a plain TCP socket for ws:// and a TLS socket only for wss://.
// Speaking it here also keeps every byte in reach: a server that floods pings and reads nothing
// would otherwise pile up the answers without bound.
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
    // Bytes written but not yet handed to the network.
    qint64 unsentBytes() const;

    // Past this many unsent bytes the server is taken to have stopped reading, and the link ends.
    static constexpr qint64 maxUnsentBytes = 1024 * 1024;

signals:
    void opened();
    void textReceived(const QString &text);
    void pongReceived();
    // Once per link, whether it never opened, was dropped, closed by the server or aborted.
    void closed();

private:
    enum class Phase { idle, upgrading, open, closing };
    using Opcode = protocol::websocket::Opcode;

    void connected();
    void readAvailable();
    bool readUpgradeAnswer();
    void readFrames();
    void sendFrame(Opcode opcode, const QByteArray &payload);
    // Sends a close frame with `code`, then ends the link, reporting `why`.
    void closeWith(quint16 code, const QString &why);
    // Stops reading and writing at once and ends the link on a later turn, so that no caller of
    // a send hears of the end in the middle of it.
    void dropLater(const QString &why);
    void ended();

    const qint64 m_maxMessageBytes;
    QPointer<QTcpSocket> m_socket; // a TLS socket for wss://
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_answer; // the upgrade answer while it arrives
    protocol::websocket::FrameReader m_reader;
    Phase m_phase = Phase::idle;
    QString m_error;
};

} // namespace gameservice
