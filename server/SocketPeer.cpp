/*
 * Adapts one QWebSocket to the router's Peer interface. The constructor takes the socket as a
 * child, attach() opens a router session and forwards the socket's signals to the router under its
 * lock, and sendText, ping and close post lambdas to the peer's own thread. Two atomic byte counts
 * let the router read this client's backlog from whichever thread calls it.
 */
#include "server/SocketPeer.h"

#include "server/SharedRouter.h"

#include <QTimer>

namespace {
constexpr int closeGraceMs = 2000;
const auto now = &SharedRouter::now;
} // namespace

SocketPeer::SocketPeer(QWebSocket *socket, SharedRouter &router, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_router(router)
{
    // As a child, the socket is destroyed together with the peer.
    m_socket->setParent(this);
}

SocketPeer::~SocketPeer()
{
    // Dropping the socket's connections first means nothing the socket emits while being destroyed
    // as a child reaches the router with this id.
    m_socket->disconnect(this);
    // Forgetting an id twice does nothing, and ids are never reused.
    if (m_id != 0)
        m_router.with([this](server::Router &r) { r.disconnect(m_id); });
}

bool SocketPeer::attach()
{
    // A result of 0 means the router refused the session and has already called close() on this
    // peer.
    m_id = m_router.with([this](server::Router &r) { return r.connect(*this, now()); });
    if (m_id == 0)
        return false;
    connect(m_socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        const std::string utf8 = text.toStdString();
        m_router.with([&](server::Router &r) { r.receiveText(m_id, utf8, now()); });
    });
    connect(m_socket, &QWebSocket::binaryMessageReceived, this,
        [this] { m_router.with([this](server::Router &r) { r.receiveBinary(m_id, now()); }); });
    connect(m_socket, &QWebSocket::pong, this,
        [this] { m_router.with([this](server::Router &r) { r.receivePong(m_id, now()); }); });
    connect(m_socket, &QWebSocket::bytesWritten, this,
        [this] { m_backlog = static_cast<std::size_t>(std::max<qint64>(0, m_socket->bytesToWrite())); });
    return true;
}

void SocketPeer::sendText(const std::string &text)
{
    // This is counted before posting so that pendingBytes(), which the router reads right after
    // this call, already includes the message. For example, a 40-byte message keeps m_queued 40
    // higher until the posted lambda runs.
    m_queued += text.size();
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            m_queued -= text.size();
            m_socket->sendTextMessage(QString::fromStdString(text));
            m_backlog = static_cast<std::size_t>(std::max<qint64>(0, m_socket->bytesToWrite()));
        },
        Qt::QueuedConnection);
}

void SocketPeer::ping()
{
    QMetaObject::invokeMethod(
        this, [this] { m_socket->ping(); }, Qt::QueuedConnection);
}

void SocketPeer::close(server::CloseCode code, const std::string &reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, code, reason] {
            m_socket->close(static_cast<QWebSocketProtocol::CloseCode>(code), QString::fromStdString(reason));
            // If the closing handshake has not finished within closeGraceMs, the socket is
            // aborted.
            QTimer::singleShot(closeGraceMs, m_socket, &QWebSocket::abort);
        },
        Qt::QueuedConnection);
}
