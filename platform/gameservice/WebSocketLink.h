#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QTcpSocket;

namespace gameservice {

// The client end of a WebSocket, with what the game service needs: text messages, pings, and one
// report when a link ends. Qt's own client sets up TLS whenever one is made, even for ws://, which
// loads the TLS libraries (about 4 MB resident); this one makes a TLS socket only for wss://, where
// the server's certificate is checked as usual.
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
    enum Opcode : quint8 {
        continuationFrame = 0x0,
        textFrame = 0x1,
        binaryFrame = 0x2,
        closeFrame = 0x8,
        pingFrame = 0x9,
        pongFrame = 0xA,
    };

    void connected();
    void readAvailable();
    bool readUpgradeAnswer();
    bool readFrame();
    void handleControl(quint8 opcode, const QByteArray &payload);
    void sendFrame(quint8 opcode, const QByteArray &payload);
    // Sends a close frame with `code`, then ends the link, reporting `why`.
    void fail(quint16 code, const QString &why);
    void ended();

    const qint64 m_maxMessageBytes;
    QPointer<QTcpSocket> m_socket;
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_buffer;
    QByteArray m_message;
    quint8 m_messageOpcode = continuationFrame; // of the fragmented message being gathered, if any
    Phase m_phase = Phase::idle;
    QString m_error;
};

} // namespace gameservice
