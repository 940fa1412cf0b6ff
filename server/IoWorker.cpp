#include "server/IoWorker.h"

#include "server/Admission.h"
#include "server/SharedRouter.h"
#include "server/SocketPeer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <unistd.h>

IoWorker::IoWorker(SharedRouter &router, Admission &admission)
    : m_router(router)
    , m_admission(admission)
    , m_handshakes(QStringLiteral("vellmoor"), QWebSocketServer::NonSecureMode, this)
{
    // QWebSocketServer starts its handshake time-out only for connections its own listener
    // accepts; a socket given to handleConnection() gets none (Qt 6.4), so the deadline is ours.
    m_handshakes.setHandshakeTimeout(-1);
    m_handshakes.setMaxPendingConnections(1024);
    connect(&m_handshakes, &QWebSocketServer::newConnection, this, &IoWorker::upgraded);
}

void IoWorker::adopt(qintptr descriptor, const QHostAddress &address)
{
    auto *tcp = new QTcpSocket(this);
    if (!tcp->setSocketDescriptor(descriptor)) {
        delete tcp;
        ::close(static_cast<int>(descriptor));
        m_admission.closedPending(address);
        return;
    }
    // A game's messages are small and each should leave at once, not wait to be coalesced.
    tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Pending pending { address, tcp->peerPort(), {} };
    // However the socket ends before its upgrade (closed by either side, refused by the handshake,
    // aborted at the deadline), it is destroyed, and only then is its place given back.
    pending.gone = connect(tcp, &QObject::destroyed, this, [this, tcp] {
        const auto it = m_pending.find(tcp);
        if (it == m_pending.end())
            return;
        m_admission.closedPending(it->second.address);
        m_pending.erase(it);
    });
    m_pending.emplace(tcp, pending);
    // Counted from acceptance, so trickling a byte at a time does not keep a socket here longer.
    QTimer::singleShot(static_cast<int>(m_router.limits().upgradeDeadline * 1000), tcp, [this, tcp] {
        if (m_pending.count(tcp) == 0)
            return;
        tcp->abort();
        tcp->deleteLater();
    });
    m_handshakes.handleConnection(tcp);
}

std::optional<IoWorker::Pending> IoWorker::takePending(const QWebSocket &socket)
{
    // The upgraded socket hides its TCP socket, but keeps its peer's address and port, which name
    // exactly one of this worker's connections.
    const QHostAddress address = socket.peerAddress();
    const quint16 port = socket.peerPort();
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->second.port == port && it->first->peerAddress() == address) {
            Pending found = it->second;
            disconnect(found.gone);
            m_pending.erase(it);
            return found;
        }
    }
    return std::nullopt;
}

void IoWorker::upgraded()
{
    const auto &limits = m_router.limits();
    while (QWebSocket *socket = m_handshakes.nextPendingConnection()) {
        if (const auto pending = takePending(*socket)) {
            m_admission.upgraded(pending->address);
            connect(socket, &QObject::destroyed, this,
                [this, address = pending->address] { m_admission.closedUpgraded(address); });
        }
        socket->setMaxAllowedIncomingMessageSize(limits.maxMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(limits.maxMessageBytes);
        auto *peer = new SocketPeer(socket, m_router, this);
        // Deleted on the next turn, never from inside one of its own calls.
        connect(socket, &QWebSocket::disconnected, peer, &QObject::deleteLater, Qt::QueuedConnection);
        peer->attach();
    }
}
