#include "ui/ScrollDriver.h"

#include <algorithm>
#include <cmath>

ScrollDriver::ScrollDriver(QObject *parent)
    : QObject(parent)
{ }

double ScrollDriver::moveDuration(
    double current, double target, double screenHeight, double animationDuration)
{
    const double distance = current - target;
    if (distance == 0 || screenHeight <= 0)
        return 0;
    const double share = std::clamp(std::abs(distance) / screenHeight, minimumShare, 1.0);
    return animationDuration * share;
}

void ScrollDriver::update(QPointF current, QPointF target, bool stopScrolling)
{
    const double seconds = m_vertical
        ? moveDuration(current.y(), target.y(), m_screenHeight, m_animationDuration)
        : moveDuration(current.x(), target.x(), m_screenHeight, m_animationDuration);
    // The newest target wins: a move still waiting for its start would pull the content away
    // from where the player has since scrolled it.
    Scheduler::shared().cancel(m_pendingMove);
    if (stopScrolling) {
        emit stopRequested();
        return;
    }
    if (seconds != 0) {
        m_pendingMove = Scheduler::shared().after(
            startDelay, this, [this, target, seconds] { emit moveRequested(target, seconds); });
        return;
    }
    emit jumpRequested(target);
}
