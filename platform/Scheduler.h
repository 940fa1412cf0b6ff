#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

// Every delayed or repeating step of the application goes through one scheduler, so tests can run
// a whole game by advancing a fake clock instead of waiting. Tasks run on the main thread; a task
// whose context object has been destroyed is dropped.
class Scheduler
{
public:
    using TaskId = quint64;

    virtual ~Scheduler() = default;

    // Runs `task` once, `seconds` from now.
    virtual TaskId after(double seconds, const QObject *context, std::function<void()> task) = 0;
    // Runs `task` every `seconds` until cancelled.
    virtual TaskId every(double seconds, const QObject *context, std::function<void()> task) = 0;
    // Cancelling an unknown or finished task does nothing.
    virtual void cancel(TaskId id) = 0;
    virtual bool isPending(TaskId id) const = 0;
    // Seconds since the scheduler was made.
    virtual double now() const = 0;

    // The process-wide scheduler: the real one unless a test installed another.
    static Scheduler &shared();
    // Installs `scheduler` as the shared one (not owned); nullptr restores the real scheduler.
    static void setShared(Scheduler *scheduler);
};

class RealScheduler final : public Scheduler
{
public:
    RealScheduler();
    ~RealScheduler() override;

    TaskId after(double seconds, const QObject *context, std::function<void()> task) override;
    TaskId every(double seconds, const QObject *context, std::function<void()> task) override;
    void cancel(TaskId id) override;
    bool isPending(TaskId id) const override;
    double now() const override;

private:
    TaskId start(double seconds, bool repeat, const QObject *context, std::function<void()> task);

    QObject m_owner;
    QHash<TaskId, QObject *> m_timers;
    TaskId m_nextId = 1;
    QElapsedTimer m_clock;
};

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

// Installs a fake scheduler as the shared one for the lifetime of the object (tests).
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
