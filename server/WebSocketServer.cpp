#include "server/WebSocketServer.h"

#include "server/IoWorker.h"

#include <QThread>

WebSocketServer::WebSocketServer(const protocol::Limits &limits, int ioThreads, QObject *parent)
    : QObject(parent)
    , m_router(limits)
{
    if (ioThreads <= 0)
        ioThreads = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
    for (int i = 0; i < ioThreads; ++i) {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("io%1").arg(i));
        auto *worker = new IoWorker(m_router);
        worker->moveToThread(thread);
        thread->start();
        m_threads.push_back(thread);
        m_workers.push_back(worker);
    }
    m_listener.setMaxPendingConnections(1024);
    m_listener.incoming = [this](qintptr descriptor) {
        IoWorker *worker = m_workers[m_next++ % m_workers.size()];
        QMetaObject::invokeMethod(
            worker, [worker, descriptor] { worker->adopt(descriptor); }, Qt::QueuedConnection);
    };
    // Ticking at a quarter of the ping interval keeps deadlines within a quarter interval of exact.
    m_tick.setInterval(std::max(10, static_cast<int>(limits.pingInterval * 250)));
    connect(&m_tick, &QTimer::timeout, this,
        [this] { m_router.with([](server::Router &r) { r.tick(SharedRouter::now()); }); });
}

WebSocketServer::~WebSocketServer()
{
    m_listener.close();
    m_tick.stop();
    // Each worker is destroyed in its own thread; its peers make the router forget them as they go.
    for (std::size_t i = 0; i < m_workers.size(); ++i) {
        IoWorker *worker = m_workers[i];
        QMetaObject::invokeMethod(
            worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
        m_threads[i]->quit();
        m_threads[i]->wait();
        delete m_threads[i];
    }
}

bool WebSocketServer::listen(const QHostAddress &address, quint16 port)
{
    if (!m_listener.listen(address, port))
        return false;
    m_tick.start();
    return true;
}

std::size_t WebSocketServer::sessionCount()
{
    return m_router.with([](server::Router &r) { return r.sessionCount(); });
}

std::size_t WebSocketServer::matchCount()
{
    return m_router.with([](server::Router &r) { return r.matchCount(); });
}
