#include "app/HeapTrimmer.h"

#include "match/GameCenterManager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeapTrimmer::HeapTrimmer(GameCenterManager &manager, Trim trim, QObject *parent)
    : QObject(parent)
    , m_manager(&manager)
    , m_trim(std::move(trim))
    , m_shown(manager.path())
{
    connect(&manager, &GameCenterManager::pathChanged, this, &HeapTrimmer::pathChanged);
}

void HeapTrimmer::trimHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void HeapTrimmer::pathChanged()
{
    const QVariantList path = m_manager ? m_manager->path() : QVariantList {};
    // A screen closed when an entry it had is gone: the old path is no longer the start of the new.
    const bool closed = path.size() < m_shown.size() || path.mid(0, m_shown.size()) != m_shown;
    m_shown = path;
    if (!closed)
        return;
    Scheduler &scheduler = Scheduler::shared();
    if (scheduler.isPending(m_pending))
        scheduler.cancel(m_pending);
    m_pending = scheduler.after(delaySeconds, this, [this] { m_trim(); });
}
