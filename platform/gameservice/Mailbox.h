#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <memory>

namespace gameservice {

// Runs jobs on a later turn of the main thread, in the order they were posted, through the shared
// scheduler (so a fake clock drives them in tests). Jobs die with the context object.
class Mailbox
{
public:
    explicit Mailbox(const QObject *context)
        : m_context(context)
    { }
    ~Mailbox() { *m_alive = false; }
    Mailbox(const Mailbox &) = delete;
    Mailbox &operator=(const Mailbox &) = delete;

    void post(std::function<void()> job);

private:
    void run();

    const QObject *m_context;
    std::deque<std::function<void()>> m_jobs;
    bool m_scheduled = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace gameservice
