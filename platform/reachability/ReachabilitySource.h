#pragma once

#include <functional>
#include <memory>

namespace reachability {

enum class PathStatus {
    satisfied, // some interface can carry traffic
    unsatisfied, // no usable interface
};

// A source of network path reports: one soon after `start`, then one whenever the path changes.
// Reports may arrive on any thread; the receiver moves them where it needs them.
class ReachabilitySource
{
public:
    using Handler = std::function<void(PathStatus)>;

    virtual ~ReachabilitySource() = default;

    // Starts watching; the source is never stopped, it watches until it is destroyed.
    virtual void start(Handler handler) = 0;

    // The best source this machine has: Qt's network information where a backend loads, otherwise a
    // watch over the network interfaces.
    static std::unique_ptr<ReachabilitySource> makeDefault();
};

} // namespace reachability
