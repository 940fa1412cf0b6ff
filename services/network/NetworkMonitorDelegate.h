#pragma once

#include <memory>

// Told by the network monitor on every report of a usable path. The monitor holds its delegate
// weakly: a delegate that has been destroyed is simply no longer told.
class NetworkMonitorDelegate
{
public:
    virtual void networkDidReconnect() = 0;

    NetworkMonitorDelegate(const NetworkMonitorDelegate &) = delete;
    NetworkMonitorDelegate &operator=(const NetworkMonitorDelegate &) = delete;

protected:
    NetworkMonitorDelegate()
        : m_self(std::make_shared<NetworkMonitorDelegate *>(this))
    { }
    virtual ~NetworkMonitorDelegate() = default;

private:
    friend class NetworkMonitor;
    // Expires with the delegate, which is what makes the monitor's reference weak.
    std::shared_ptr<NetworkMonitorDelegate *> m_self;
};
