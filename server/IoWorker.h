#pragma once

#include <QObject>
#include <QWebSocketServer>

class SharedRouter;

// One I/O thread's share of the connections: completes their WebSocket handshakes and keeps
// their peers. Spreading sockets over a few threads keeps each thread's poll set small.
class IoWorker : public QObject
{
    Q_OBJECT

public:
    explicit IoWorker(SharedRouter &router);

    // Takes over an accepted TCP connection; call in the worker's thread.
    void adopt(qintptr descriptor);

private:
    void upgraded();

    SharedRouter &m_router;
    // Never listens: upgrades the sockets handed to it. A child, so it moves with the worker.
    QWebSocketServer m_handshakes;
};
