#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <functional>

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
