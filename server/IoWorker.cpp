#include "server/IoWorker.h"

#include "server/SharedRouter.h"
#include "server/SocketPeer.h"

#include <QTcpSocket>
#include <QWebSocket>

#include <unistd.h>

namespace {
constexpr int handshakeTimeoutMs = 5000;
}

IoWorker::IoWorker(SharedRouter &router)
    : m_router(router)
    , m_handshakes(QStringLiteral("vellmoor"), QWebSocketServer::NonSecureMode, this)
{
    m_handshakes.setHandshakeTimeout(handshakeTimeoutMs);
    m_handshakes.setMaxPendingConnections(1024);
    connect(&m_handshakes, &QWebSocketServer::newConnection, this, &IoWorker::upgraded);
}

void IoWorker::adopt(qintptr descriptor)
{
    auto *tcp = new QTcpSocket(this);
    if (!tcp->setSocketDescriptor(descriptor)) {
        delete tcp;
        ::close(static_cast<int>(descriptor));
        return;
    }
    // A game's messages are small and each should leave at once, not wait to be coalesced.
    tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_handshakes.handleConnection(tcp);
}

void IoWorker::upgraded()
{
    const auto &limits = m_router.limits();
    while (QWebSocket *socket = m_handshakes.nextPendingConnection()) {
        socket->setMaxAllowedIncomingMessageSize(limits.maxMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(limits.maxMessageBytes);
        auto *peer = new SocketPeer(socket, m_router, this);
        // Deleted on the next turn, never from inside one of its own calls.
        connect(socket, &QWebSocket::disconnected, peer, &QObject::deleteLater, Qt::QueuedConnection);
        peer->attach();
    }
}
