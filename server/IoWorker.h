#pragma once

#include <QHostAddress>
#include <QObject>
#include <QWebSocketServer>

#include <optional>
#include <unordered_map>

class Admission;
class QTcpSocket;
class SharedRouter;

// One I/O thread's share of the connections: completes their WebSocket handshakes and keeps
// their peers. Spreading sockets over a few threads keeps each thread's poll set small.
class IoWorker : public QObject
{
    Q_OBJECT

public:
    IoWorker(SharedRouter &router, Admission &admission);

    // Takes over an accepted and admitted TCP connection from `address`; call in the worker's
    // thread.
    void adopt(qintptr descriptor, const QHostAddress &address);

private:
    struct Pending
    {
        QHostAddress address;
        quint16 port = 0;
        QMetaObject::Connection gone;
    };

    void upgraded();
    // The pending connection the upgraded socket came from, taken out of the pending set.
    std::optional<Pending> takePending(const QWebSocket &socket);

    SharedRouter &m_router;
    Admission &m_admission;
    // Never listens: upgrades the sockets handed to it. A child, so it moves with the worker.
    QWebSocketServer m_handshakes;
    std::unordered_map<QTcpSocket *, Pending> m_pending;
};
