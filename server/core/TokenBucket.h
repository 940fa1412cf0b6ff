#pragma once

#include <algorithm>

namespace server {

// Allows `rate` events a second on average and bursts of up to `capacity`.
class TokenBucket
{
public:
    TokenBucket(double rate, double capacity, double now)
        : m_rate(rate)
        , m_capacity(capacity)
        , m_tokens(capacity)
        , m_last(now)
    { }

    // Takes one token if there is one.
    bool take(double now)
    {
        if (now > m_last) {
            m_tokens = std::min(m_capacity, m_tokens + (now - m_last) * m_rate);
            m_last = now;
        }
        if (m_tokens < 1.0)
            return false;
        m_tokens -= 1.0;
        return true;
    }

private:
    double m_rate;
    double m_capacity;
    double m_tokens;
    double m_last;
};

} // namespace server
