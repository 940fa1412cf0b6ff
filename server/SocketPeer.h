#pragma once

#include "server/core/Peer.h"
#include "server/core/Router.h"

#include <QObject>
#include <QWebSocket>

#include <atomic>

class SharedRouter;

// One client's WebSocket as the router's peer. It lives in one I/O thread, but the router may
// call it from any: every call is queued to its thread, in the order made, so what the router
// sends arrives in that order. Destroying it makes the router forget it first.
class SocketPeer final : public QObject, public server::Peer
{
    Q_OBJECT

public:
    SocketPeer(QWebSocket *socket, SharedRouter &router, QObject *parent = nullptr);
    ~SocketPeer() override;

    // Introduces the peer to the router and starts reporting what its socket does; false when the
    // router turned it away (it then closes itself).
    bool attach();

    void sendText(const std::string &text) override;
    std::size_t pendingBytes() const override { return m_queued + m_backlog; }
    void ping() override;
    void close(server::CloseCode code, const std::string &reason) override;

private:
    QWebSocket *m_socket;
    SharedRouter &m_router;
    server::SessionId m_id = 0;
    std::atomic<std::size_t> m_queued { 0 }; // handed over by the router, not yet given to the socket
    std::atomic<std::size_t> m_backlog { 0 }; // given to the socket, not yet written to the network
};
