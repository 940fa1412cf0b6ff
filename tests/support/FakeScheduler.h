#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

// A clock that only moves when told to. Tasks due at the same moment run in the order they were
// scheduled; a task scheduled by a running task runs in the same advance if it falls due in it.
class FakeScheduler final : public Scheduler
{
public:
    TaskId after(double seconds, const QObject *context, std::function<void()> task) override;
    TaskId every(double seconds, const QObject *context, std::function<void()> task) override;
    void cancel(TaskId id) override;
    bool isPending(TaskId id) const override;
    double now() const override { return m_now; }

    // Moves the clock forward by `seconds`, running every task that falls due on the way.
    void advance(double seconds);
    int pendingCount() const { return static_cast<int>(m_tasks.size()); }
    // When the earliest pending task falls due; nothing when none is pending.
    std::optional<double> nextDue() const;

private:
    struct Task
    {
        double due = 0;
        double interval = 0; // 0 for a one-shot task
        bool hasContext = false;
        QPointer<QObject> context;
        std::function<void()> run;
    };

    TaskId add(double seconds, double interval, const QObject *context, std::function<void()> task);

    std::map<TaskId, Task> m_tasks;
    TaskId m_nextId = 1;
    double m_now = 0;
};

// Installs a fake scheduler as the shared one for the lifetime of the object.
class ScopedFakeScheduler
{
public:
    ScopedFakeScheduler() { Scheduler::setShared(&m_fake); }
    ~ScopedFakeScheduler() { Scheduler::setShared(nullptr); }
    ScopedFakeScheduler(const ScopedFakeScheduler &) = delete;
    ScopedFakeScheduler &operator=(const ScopedFakeScheduler &) = delete;

    FakeScheduler &operator*() { return m_fake; }
    FakeScheduler *operator->() { return &m_fake; }

private:
    FakeScheduler m_fake;
};
