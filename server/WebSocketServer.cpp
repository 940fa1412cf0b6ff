#include "server/WebSocketServer.h"

#include "server/SocketPeer.h"

namespace {
constexpr int handshakeTimeoutMs = 5000;
}

WebSocketServer::WebSocketServer(const server::Limits &limits, QObject *parent)
    : QObject(parent)
    , m_server(QStringLiteral("vellmoor"), QWebSocketServer::NonSecureMode)
    , m_router(limits)
{
    m_clock.start();
    m_server.setHandshakeTimeout(handshakeTimeoutMs);
    m_server.setMaxPendingConnections(1024);
    connect(&m_server, &QWebSocketServer::newConnection, this, &WebSocketServer::accept);
    // Ticking at a quarter of the ping interval keeps deadlines within a quarter interval of exact.
    m_tick.setInterval(std::max(10, static_cast<int>(limits.pingInterval * 250)));
    connect(&m_tick, &QTimer::timeout, this, [this] { m_router.tick(now()); });
}

bool WebSocketServer::listen(const QHostAddress &address, quint16 port)
{
    if (!m_server.listen(address, port))
        return false;
    m_tick.start();
    return true;
}

void WebSocketServer::accept()
{
    const auto &limits = m_router.limits();
    while (QWebSocket *socket = m_server.nextPendingConnection()) {
        socket->setMaxAllowedIncomingMessageSize(limits.maxMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(limits.maxMessageBytes);
        auto *peer = new SocketPeer(socket, this);
        // Gone sockets are reported on the next turn of the event loop, never from inside a call
        // of the router, so the router is never re-entered.
        connect(socket, &QWebSocket::disconnected, peer, &QObject::deleteLater, Qt::QueuedConnection);
        const server::SessionId id = m_router.connect(*peer, now());
        if (id == 0)
            continue;
        connect(socket, &QWebSocket::textMessageReceived, this,
            [this, id](const QString &text) { m_router.receiveText(id, text.toStdString(), now()); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, id] { m_router.receiveBinary(id, now()); });
        connect(socket, &QWebSocket::pong, this, [this, id] { m_router.receivePong(id, now()); });
        connect(peer, &QObject::destroyed, this, [this, id] { m_router.disconnect(id); });
    }
}
