#pragma once

#include "platform/reachability/ReachabilitySource.h"

#include <QObject>

namespace reachability {

// Reports from QNetworkInformation. Only usable once its backend has loaded (`tryLoadBackend`).
class QtReachabilitySource final : public ReachabilitySource
{
public:
    // Loads a backend that knows reachability now; false when this machine has none.
    static bool tryLoadBackend();

    QtReachabilitySource();
    ~QtReachabilitySource() override;

    void start(Handler handler) override;

private:
    QObject m_context;
};

} // namespace reachability
