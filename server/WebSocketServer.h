#pragma once

#include "server/Admission.h"
#include "server/SharedRouter.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include <functional>
#include <vector>

class IoWorker;
class QThread;

// The game server's network side: accepts connections, spreads them over a few I/O threads and
// reports everything that happens on them to the router, which makes every decision.
class WebSocketServer : public QObject
{
    Q_OBJECT

public:
    // `ioThreads` 0 picks a number from the machine's cores.
    explicit WebSocketServer(
        const protocol::Limits &limits = {}, int ioThreads = 0, QObject *parent = nullptr);
    ~WebSocketServer() override;

    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_listener.serverPort(); }
    QString errorString() const { return m_listener.errorString(); }

    std::size_t sessionCount();
    std::size_t matchCount();
    // Connections accepted whose WebSocket upgrade has not completed yet.
    std::size_t pendingUpgrades() { return m_admission.pending(); }

private:
    class Listener : public QTcpServer
    {
    public:
        std::function<void(qintptr)> incoming;

    protected:
        void incomingConnection(qintptr descriptor) override { incoming(descriptor); }
    };

    void accept(qintptr descriptor);

    SharedRouter m_router;
    Admission m_admission;
    Listener m_listener;
    QTimer m_tick;
    std::vector<QThread *> m_threads;
    std::vector<IoWorker *> m_workers;
    std::size_t m_next = 0;
};
