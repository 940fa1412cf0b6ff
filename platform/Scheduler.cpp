/*
 * Runs each task on its own QTimer, owned by `m_owner` and kept in `m_timers` under an increasing
 * id. Cancelling takes the timer out of the map, so `isPending` is just map membership. `shared()`
 * returns a test's installed scheduler before the real one.
 */
#include "platform/Scheduler.h"

#include <QTimer>

#include <cmath>
#include <limits>

namespace {
Scheduler *g_override = nullptr;

int toMilliseconds(double seconds)
{
    return static_cast<int>(std::lround(std::max(0.0, seconds) * 1000.0));
}
} // namespace

Scheduler &Scheduler::shared()
{
    if (g_override)
        return *g_override;
    static RealScheduler real;
    return real;
}

void Scheduler::setShared(Scheduler *scheduler)
{
    g_override = scheduler;
}

RealScheduler::RealScheduler()
{
    m_clock.start();
}

RealScheduler::~RealScheduler() = default;

Scheduler::TaskId RealScheduler::after(double seconds, const QObject *context, std::function<void()> task)
{
    return start(seconds, false, context, std::move(task));
}

Scheduler::TaskId RealScheduler::every(double seconds, const QObject *context, std::function<void()> task)
{
    return start(seconds, true, context, std::move(task));
}

Scheduler::TaskId RealScheduler::start(double seconds, bool repeat, const QObject *context,
                                       std::function<void()> task)
{
    // Ids start at 1, so 0 never names a task.
    const TaskId id = m_nextId++;
    auto *timer = new QTimer(&m_owner);
    timer->setSingleShot(!repeat);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(toMilliseconds(seconds));
    m_timers.insert(id, timer);
    if (context) {
        // The timer dies with its context, which also drops the task.
        QObject::connect(context, &QObject::destroyed, timer, [this, id] { cancel(id); });
    }
    // A one-shot task cancels itself before running. Inside the task `isPending` is therefore
    // already false, and the task may schedule a new one.
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeat, task = std::move(task)] {
        if (!repeat)
            cancel(id);
        task();
    });
    timer->start();
    return id;
}

void RealScheduler::cancel(TaskId id)
{
    if (QObject *timer = m_timers.take(id)) {
        static_cast<QTimer *>(timer)->stop();
        // The timer is deleted later because this may run inside that timer's own timeout handler.
        timer->deleteLater();
    }
}

bool RealScheduler::isPending(TaskId id) const
{
    return m_timers.contains(id);
}

// The clock starts in the constructor, so this counts from when the real scheduler was first made.
double RealScheduler::now() const
{
    return static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
}
