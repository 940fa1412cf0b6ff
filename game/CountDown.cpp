/*
 * Runs the 3-2-1 countdown as a chain of scheduled steps. It starts at 3, small and invisible.
 * Each number then grows in, fades out, and hands over to the next number. Every step goes out
 * through set, and the finish callback runs after the 1 has faded.
 */
#include "game/CountDown.h"

#include "platform/Scheduler.h"

CountDown::CountDown(QObject *parent)
    : QObject(parent)
{ }

void CountDown::startCountdown()
{
    set(3, 0.1, 0.0, false);
    Scheduler::shared().after(firstDelay, this, [this] { showCountdownNumber(); });
}

void CountDown::showCountdownNumber()
{
    set(m_counter, 2.0, 1.0, true);
    Scheduler::shared().after(stepDelay, this, [this] { hideCountdownNumber(); });
}

void CountDown::hideCountdownNumber()
{
    set(m_counter, 2.0, 0.0, true);
    Scheduler::shared().after(stepDelay, this, [this] { nextCountdownNumber(); });
}

void CountDown::nextCountdownNumber()
{
    // After 1 fades, the counter stays at 1 and only the finish callback runs; no further step is
    // scheduled.
    if (m_counter < 2) {
        if (m_onFinished)
            m_onFinished();
        return;
    }
    set(m_counter - 1, 0.1, 1.0, false);
    showCountdownNumber();
}

void CountDown::set(int counter, double scale, double opacity, bool animated)
{
    m_counter = counter;
    m_scale = scale;
    m_opacity = opacity;
    m_animated = animated;
    emit changed();
    emit stepped(counter, scale, opacity, animated);
}
