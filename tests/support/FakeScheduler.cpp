/*
 * Keeps pending tasks in a map keyed by increasing ids. after and every both go through add, which
 * stores each due time relative to the fake clock. advance repeatedly takes the earliest task due
 * by its target, moves the clock to that task and runs it. Repeating tasks are rescheduled and
 * one-shot tasks are removed before they run, and tasks whose context object is gone are dropped
 * instead of run.
 */
#include "support/FakeScheduler.h"

#include <algorithm>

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
    // A negative delay is clamped, so the task falls due now.
    entry.due = m_now + std::max(0.0, seconds);
    entry.interval = interval;
    entry.hasContext = context != nullptr;
    // Stored in a QPointer, which becomes null when the context object is destroyed.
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
            // A tie within epsilon keeps the first one found, and map order by id makes that the
            // earlier scheduled task.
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
        // Copied before the erase, since erasing destroys the stored function and the task itself
        // may add or cancel tasks.
        std::function<void()> run = task.run;
        if (task.interval > 0)
            task.due += task.interval;
        else
            m_tasks.erase(next);
        run();
    }
    // The clock ends at the target even when the last task fell due earlier.
    m_now = target;
}
