#pragma once

#include "server/core/Peer.h"

#include <QObject>
#include <QWebSocket>

// One client's WebSocket as the router's peer. It owns the socket and deletes itself once the
// socket has gone; a client that never completes the closing handshake is cut off.
class SocketPeer final : public QObject, public server::Peer
{
    Q_OBJECT

public:
    explicit SocketPeer(QWebSocket *socket, QObject *parent = nullptr);

    QWebSocket *socket() const { return m_socket; }

    void sendText(const std::string &text) override;
    std::size_t pendingBytes() const override;
    void ping() override;
    void close(server::CloseCode code, const std::string &reason) override;

private:
    QWebSocket *m_socket;
};
