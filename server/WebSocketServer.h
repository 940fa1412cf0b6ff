#pragma once

#include "server/core/Router.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QWebSocketServer>

// The game server's network side: accepts WebSocket connections and reports everything that
// happens on them to the router, which makes every decision.
class WebSocketServer : public QObject
{
    Q_OBJECT

public:
    explicit WebSocketServer(const server::Limits &limits = {}, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }
    const server::Router &router() const { return m_router; }

private:
    void accept();
    double now() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e9; }

    QWebSocketServer m_server;
    server::Router m_router;
    QTimer m_tick;
    QElapsedTimer m_clock;
};
