/*
 * Holds back making the real reachability source until release; start only stores the handler, and
 * whichever of start and release runs second hands it to the real source.
 */
#include "platform/reachability/DeferredReachabilitySource.h"

namespace reachability {

DeferredReachabilitySource::DeferredReachabilitySource(Maker makeSource)
    : m_make(std::move(makeSource))
{ }

DeferredReachabilitySource::~DeferredReachabilitySource() = default;

void DeferredReachabilitySource::start(Handler handler)
{
    m_handler = std::move(handler);
    if (m_released)
        startReal();
}

void DeferredReachabilitySource::release()
{
    if (m_released)
        return;
    m_released = true;
    // A missing maker leaves m_real empty, so startReal then does nothing.
    m_real = m_make ? m_make() : nullptr;
    if (m_handler)
        startReal();
}

void DeferredReachabilitySource::startReal()
{
    if (m_real)
        m_real->start(m_handler);
}

} // namespace reachability
