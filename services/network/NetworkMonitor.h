#pragma once

#include "platform/reachability/ReachabilitySource.h"
#include "services/network/NetworkMonitorDelegate.h"

#include <QObject>

#include <memory>

// The process-wide reachability monitor. It starts watching when it is made and never stops. Each
// report is handed to the main thread first; there a usable path tells the delegate (every such
// report, the first included, whether or not the path changed), and any other report tells no one.
class NetworkMonitor : public QObject
{
    Q_OBJECT

public:
    // Starts `source` at once.
    explicit NetworkMonitor(
        std::unique_ptr<reachability::ReachabilitySource> source, QObject *parent = nullptr);
    ~NetworkMonitor() override;

    // Made on first use, on this machine's best reachability source (or the one a test installed).
    static NetworkMonitor &shared();
    // Installs `monitor` as the shared one (not owned); nullptr goes back to the real one.
    static void setShared(NetworkMonitor *monitor);

    // Held weakly; nullptr clears it.
    void setDelegate(NetworkMonitorDelegate *delegate);
    NetworkMonitorDelegate *delegate() const;

private:
    void handlePathUpdate(reachability::PathStatus status);

    std::unique_ptr<reachability::ReachabilitySource> m_source;
    std::weak_ptr<NetworkMonitorDelegate *> m_delegate;
};
