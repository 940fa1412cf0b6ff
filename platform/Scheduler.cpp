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
        timer->deleteLater();
    }
}

bool RealScheduler::isPending(TaskId id) const
{
    return m_timers.contains(id);
}

double RealScheduler::now() const
{
    return static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
}

Scheduler::TaskId FakeScheduler::after(double seconds, const QObject *context, std::function<void()> task)
{
    return add(seconds, 0, context, std::move(task));
}

Scheduler::TaskId FakeScheduler::every(double seconds, const QObject *context, std::function<void()> task)
{
    // A zero interval would never let the clock move on.
    return add(seconds, std::max(seconds, 1e-6), context, std::move(task));
}

Scheduler::TaskId FakeScheduler::add(double seconds, double interval, const QObject *context,
                                     std::function<void()> task)
{
    const TaskId id = m_nextId++;
    Task entry;
    entry.due = m_now + std::max(0.0, seconds);
    entry.interval = interval;
    entry.hasContext = context != nullptr;
    entry.context = const_cast<QObject *>(context);
    entry.run = std::move(task);
    m_tasks.emplace(id, std::move(entry));
    return id;
}

void FakeScheduler::cancel(TaskId id)
{
    m_tasks.erase(id);
}

bool FakeScheduler::isPending(TaskId id) const
{
    return m_tasks.count(id) != 0;
}

std::optional<double> FakeScheduler::nextDue() const
{
    std::optional<double> earliest;
    for (const auto &[id, task] : m_tasks) {
        if (task.hasContext && !task.context)
            continue; // dropped when it falls due
        if (!earliest || task.due < *earliest)
            earliest = task.due;
    }
    return earliest;
}

void FakeScheduler::advance(double seconds)
{
    // Small tolerance so that 0.5 + 0.3 + 0.3 lands on 1.1 as a person would expect.
    constexpr double epsilon = 1e-9;
    const double target = m_now + std::max(0.0, seconds);
    for (;;) {
        auto next = m_tasks.end();
        for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
            if (it->second.due <= target + epsilon && (next == m_tasks.end() || it->second.due < next->second.due - epsilon))
                next = it;
        }
        if (next == m_tasks.end())
            break;
        Task &task = next->second;
        m_now = std::max(m_now, task.due);
        if (task.hasContext && !task.context) {
            m_tasks.erase(next);
            continue;
        }
        std::function<void()> run = task.run;
        if (task.interval > 0)
            task.due += task.interval;
        else
            m_tasks.erase(next);
        run();
    }
    m_now = target;
}
