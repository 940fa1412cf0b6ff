#pragma once

#include "platform/reachability/ReachabilitySource.h"

#include "platform/Scheduler.h"

#include <QObject>
#include <QStringList>

namespace reachability {

// Reachability from the network interfaces themselves, for machines where Qt has no network
// information backend. The interfaces are looked at every few seconds through the scheduler; any
// change of the usable set is a new report, as a phone reports every change of its path.
class InterfaceReachabilitySource final : public ReachabilitySource
{
public:
    // Describes every usable interface (up, running, not loopback, with a routable address) as one
    // entry; an empty list means no usable path.
    using InterfaceLister = std::function<QStringList()>;

    static constexpr double pollSeconds = 5.0;

    explicit InterfaceReachabilitySource(InterfaceLister lister = usableInterfaces);
    ~InterfaceReachabilitySource() override;

    void start(Handler handler) override;

    // The usable interfaces of this machine, as names with their addresses.
    static QStringList usableInterfaces();

private:
    void poll();

    InterfaceLister m_lister;
    Handler m_handler;
    QObject m_context;
    Scheduler::TaskId m_task = 0;
    QStringList m_last;
    bool m_reported = false;
};

} // namespace reachability
