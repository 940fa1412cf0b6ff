#include "server/WebSocketServer.h"

#include "server/IoWorker.h"

#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The peer of an accepted descriptor, with IPv4 clients of a dual-stack socket as plain IPv4, so
// one machine counts as one address however it arrived.
QHostAddress peerOf(qintptr descriptor)
{
    sockaddr_storage storage {};
    socklen_t length = sizeof storage;
    if (::getpeername(static_cast<int>(descriptor), reinterpret_cast<sockaddr *>(&storage), &length) != 0)
        return {};
    const QHostAddress address(reinterpret_cast<const sockaddr *>(&storage));
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : address;
}

} // namespace

WebSocketServer::WebSocketServer(const protocol::Limits &limits, int ioThreads, QObject *parent)
    : QObject(parent)
    , m_router(limits)
    , m_admission(limits)
{
    if (ioThreads <= 0)
        ioThreads = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
    for (int i = 0; i < ioThreads; ++i) {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("io%1").arg(i));
        auto *worker = new IoWorker(m_router, m_admission);
        worker->moveToThread(thread);
        thread->start();
        m_threads.push_back(thread);
        m_workers.push_back(worker);
    }
    m_listener.setMaxPendingConnections(1024);
    // Qt's default of 50 overflows in a burst of clients, and each overflowed client waits a
    // second or more before its connection is tried again.
    m_listener.setListenBacklogSize(limits.listenBacklog);
    m_listener.incoming = [this](qintptr descriptor) { accept(descriptor); };
    // Out of files (or memory) Qt stops accepting for good; try again shortly instead, by when the
    // upgrade deadline has closed a few sockets.
    connect(&m_listener, &QTcpServer::acceptError, this,
        [this] { QTimer::singleShot(100, this, [this] { m_listener.resumeAccepting(); }); });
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

void WebSocketServer::accept(qintptr descriptor)
{
    const QHostAddress address = peerOf(descriptor);
    if (m_admission.admit(address) != Admission::Verdict::admitted) {
        // Refused at once: the client sees its connection closed and may try again later.
        ::close(static_cast<int>(descriptor));
        return;
    }
    IoWorker *worker = m_workers[m_next++ % m_workers.size()];
    QMetaObject::invokeMethod(
        worker, [worker, descriptor, address] { worker->adopt(descriptor, address); }, Qt::QueuedConnection);
}

std::size_t WebSocketServer::sessionCount()
{
    return m_router.with([](server::Router &r) { return r.sessionCount(); });
}

std::size_t WebSocketServer::matchCount()
{
    return m_router.with([](server::Router &r) { return r.matchCount(); });
}
