#pragma once

#include "server/core/Router.h"

#include <chrono>
#include <mutex>

// The router shared by the server's I/O threads: one caller at a time. Calls are short (one
// message read and answered), so a plain lock is enough.
class SharedRouter
{
public:
    explicit SharedRouter(const protocol::Limits &limits)
        : m_router(limits)
    { }

    template <typename Call> auto with(Call call)
    {
        std::lock_guard lock(m_mutex);
        return call(m_router);
    }

    const protocol::Limits &limits() const { return m_router.limits(); }

    // The router's clock: seconds on the steady clock, the same in every thread.
    static double now()
    {
        static const auto start = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::mutex m_mutex;
    server::Router m_router;
};
