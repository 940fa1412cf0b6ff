#pragma once

#include "platform/reachability/ReachabilitySource.h"

namespace reachability {

// A source that makes and starts its real source only when released. The application holds the
// watch back until its first frame is on screen: loading a network-information backend costs tens of
// milliseconds and two threads, which the first frame should not wait for. Main thread only.
class DeferredReachabilitySource final : public ReachabilitySource
{
public:
    using Maker = std::function<std::unique_ptr<ReachabilitySource>()>;

    explicit DeferredReachabilitySource(Maker makeSource);
    ~DeferredReachabilitySource() override;

    // Remembers `handler`; the real source gets it when released (at once if it already was).
    void start(Handler handler) override;
    // Makes the real source, and starts it if `start` was called. Later calls do nothing.
    void release();

    bool isReleased() const { return m_released; }

private:
    void startReal();

    Maker m_make;
    Handler m_handler;
    std::unique_ptr<ReachabilitySource> m_real;
    bool m_released = false;
};

} // namespace reachability
