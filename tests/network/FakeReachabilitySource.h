#pragma once

#include "platform/reachability/ReachabilitySource.h"

// A source whose reports the test sends; it remembers whether it was started.
class FakeReachabilitySource final : public reachability::ReachabilitySource
{
public:
    void start(Handler handler) override
    {
        ++startCount;
        m_handler = std::move(handler);
    }
    void report(reachability::PathStatus status) { m_handler(status); }

    int startCount = 0;

private:
    Handler m_handler;
};
