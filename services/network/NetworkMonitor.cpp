/*
 * Starts its reachability source in the constructor and moves each report onto the main thread by
 * a queued call on the application object. There, only a satisfied status calls the delegate's
 * networkDidReconnect. The delegate is held through a weak_ptr to the delegate's own self pointer,
 * so a delegate that has been destroyed is skipped rather than called. A test can install its own
 * monitor as the shared one.
 */
#include "services/network/NetworkMonitor.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
NetworkMonitor *g_override = nullptr;
}

NetworkMonitor::NetworkMonitor(std::unique_ptr<reachability::ReachabilitySource> source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{
    // Sources may report from any thread; the delegate is only ever called on the main thread.
    QPointer<NetworkMonitor> self(this);
    m_source->start([self](reachability::PathStatus status) {
        QObject *mainThreadTarget = QCoreApplication::instance();
        // Without an application object there is no main thread to queue onto, so the report is
        // dropped.
        if (!mainThreadTarget)
            return;
        QMetaObject::invokeMethod(
            mainThreadTarget,
            [self, status] {
                if (self)
                    self->handlePathUpdate(status);
            },
            Qt::QueuedConnection);
    });
}

NetworkMonitor::~NetworkMonitor() = default;

NetworkMonitor &NetworkMonitor::shared()
{
    if (g_override)
        return *g_override;
    // Never deleted, so the real source keeps running for the whole process.
    static NetworkMonitor *real = new NetworkMonitor(reachability::ReachabilitySource::makeDefault());
    return *real;
}

void NetworkMonitor::setShared(NetworkMonitor *monitor)
{
    g_override = monitor;
}

void NetworkMonitor::setDelegate(NetworkMonitorDelegate *delegate)
{
    // Locks on to the delegate's m_self shared pointer, which dies with the delegate and makes
    // this reference expire.
    m_delegate = delegate ? std::weak_ptr<NetworkMonitorDelegate *>(delegate->m_self)
                          : std::weak_ptr<NetworkMonitorDelegate *>();
}

NetworkMonitorDelegate *NetworkMonitor::delegate() const
{
    const auto self = m_delegate.lock();
    return self ? *self : nullptr;
}

void NetworkMonitor::handlePathUpdate(reachability::PathStatus status)
{
    if (status != reachability::PathStatus::satisfied)
        return;
    if (const auto delegate = m_delegate.lock())
        (*delegate)->networkDidReconnect();
}
