/*
 * Polls the interface lister through the shared scheduler and calls the handler with satisfied or
 * unsatisfied only when the sorted set of usable entries differs from the last one reported; the
 * first poll after start always reports.
 */
#include "platform/reachability/InterfaceReachabilitySource.h"

#include <QNetworkInterface>

namespace reachability {

InterfaceReachabilitySource::InterfaceReachabilitySource(InterfaceLister lister)
    : m_lister(std::move(lister))
{ }

InterfaceReachabilitySource::~InterfaceReachabilitySource()
{
    // Stops the repeating poll, whose lambda captures this.
    Scheduler::shared().cancel(m_task);
}

void InterfaceReachabilitySource::start(Handler handler)
{
    m_handler = std::move(handler);
    // Cleared so the immediate poll below reports even when the set matches a previous run.
    m_reported = false;
    poll();
    m_task = Scheduler::shared().every(pollSeconds, &m_context, [this] { poll(); });
}

void InterfaceReachabilitySource::poll()
{
    QStringList usable = m_lister();
    // Sorting makes the comparison ignore the order the lister returns entries in.
    usable.sort();
    if (m_reported && usable == m_last)
        return;
    m_reported = true;
    m_last = usable;
    m_handler(usable.isEmpty() ? PathStatus::unsatisfied : PathStatus::satisfied);
}

QStringList InterfaceReachabilitySource::usableInterfaces()
{
    QStringList usable;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress address = entry.ip();
            if (address.isLoopback() || address.isLinkLocal())
                continue;
            // One entry per address, so an interface with two routable addresses gives two
            // entries.
            usable.append(interface.name() + QLatin1Char(' ') + address.toString());
        }
    }
    return usable;
}

} // namespace reachability
