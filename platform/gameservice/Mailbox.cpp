/*
 * Gathers posted jobs into a single scheduled run that executes them in posting order, guarded by
 * a shared alive flag that the destructor clears.
 */
#include "platform/gameservice/Mailbox.h"

#include "platform/Scheduler.h"

namespace gameservice {

void Mailbox::post(std::function<void()> job)
{
    m_jobs.push_back(std::move(job));
    if (m_scheduled)
        return;
    m_scheduled = true;
    Scheduler::shared().after(0, m_context, [this, alive = m_alive] {
        if (*alive)
            run();
    });
}

void Mailbox::run()
{
    m_scheduled = false;
    // The flag is copied so it outlives the mailbox if a job destroys it.
    const auto alive = m_alive;
    while (!m_jobs.empty()) {
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        job();
        if (!*alive)
            return; // a job destroyed the owner
    }
}

} // namespace gameservice
