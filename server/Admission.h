#pragma once

#include "protocol/Limits.h"

#include <QHash>
#include <QHostAddress>

#include <mutex>

// Which new TCP connections the server takes on, shared by the accepting thread and the I/O
// threads. A connection is pending from its acceptance until its WebSocket upgrade completes, and
// counts against its address until it closes. Bounding both keeps one machine from spending the
// server's files on sockets that never become players.
class Admission
{
public:
    enum class Verdict { admitted, tooManyPending, tooManyFromAddress };

    explicit Admission(const protocol::Limits &limits)
        : m_maxPending(limits.maxPendingUpgrades)
        , m_maxPendingPerAddress(limits.maxPendingPerAddress)
        , m_maxPerAddress(limits.maxConnectionsPerAddress)
    { }

    // A new connection from `address`; when admitted it is pending until `upgraded` or
    // `closedPending`.
    Verdict admit(const QHostAddress &address)
    {
        std::lock_guard lock(m_mutex);
        if (m_pending >= m_maxPending)
            return Verdict::tooManyPending;
        const auto it = m_perAddress.constFind(address);
        if (it != m_perAddress.constEnd()
            && (it->open >= m_maxPerAddress || it->pending >= m_maxPendingPerAddress))
            return Verdict::tooManyFromAddress;
        Count &count = m_perAddress[address];
        ++count.open;
        ++count.pending;
        ++m_pending;
        return Verdict::admitted;
    }

    void upgraded(const QHostAddress &address)
    {
        std::lock_guard lock(m_mutex);
        --m_pending;
        const auto it = m_perAddress.find(address);
        if (it != m_perAddress.end())
            --it->pending;
    }

    void closedPending(const QHostAddress &address)
    {
        std::lock_guard lock(m_mutex);
        --m_pending;
        release(address, true);
    }

    void closedUpgraded(const QHostAddress &address)
    {
        std::lock_guard lock(m_mutex);
        release(address, false);
    }

    std::size_t pending()
    {
        std::lock_guard lock(m_mutex);
        return m_pending;
    }

private:
    struct Count
    {
        std::size_t open = 0; // pending included
        std::size_t pending = 0;
    };

    void release(const QHostAddress &address, bool wasPending)
    {
        const auto it = m_perAddress.find(address);
        if (it == m_perAddress.end())
            return;
        if (wasPending)
            --it->pending;
        if (--it->open == 0)
            m_perAddress.erase(it);
    }

    std::mutex m_mutex;
    const std::size_t m_maxPending;
    const std::size_t m_maxPendingPerAddress;
    const std::size_t m_maxPerAddress;
    std::size_t m_pending = 0;
    QHash<QHostAddress, Count> m_perAddress;
};
