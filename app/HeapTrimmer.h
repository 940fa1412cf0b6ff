#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>

class GameCenterManager;

// Gives the memory of closed screens back to the system. glibc keeps freed heap pages for the
// process, so after a game screen closes the resident size stays near its peak (measured: 111 MB held
// for 74 MB in use). Whenever an entry leaves the navigation path, a trim runs `delaySeconds` later,
// once the closed screen's deferred deletions are done; several closings in a row trim once. A
// screen replaced by another (the next level) counts as closed.
class HeapTrimmer : public QObject
{
    Q_OBJECT

public:
    static constexpr double delaySeconds = 1.0;
    using Trim = std::function<void()>;

    explicit HeapTrimmer(GameCenterManager &manager, Trim trim = trimHeap, QObject *parent = nullptr);

    // malloc_trim where glibc offers it; nothing elsewhere.
    static void trimHeap();

private:
    void pathChanged();

    QPointer<GameCenterManager> m_manager;
    Trim m_trim;
    QVariantList m_shown;
    Scheduler::TaskId m_pending = 0;
};
