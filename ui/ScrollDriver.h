#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include "platform/Scheduler.h"

// The decisions of the scroll container: how long a move to a new target takes, whether it runs
// at once, after the container's delay, or not at all.
class ScrollDriver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double animationDuration MEMBER m_animationDuration NOTIFY settingsChanged)
    Q_PROPERTY(bool vertical MEMBER m_vertical NOTIFY settingsChanged)
    Q_PROPERTY(double screenHeight MEMBER m_screenHeight NOTIFY settingsChanged)

public:
    // A move waits this long before it starts.
    static constexpr double startDelay = 1.0;
    // Shortest share of the full duration; a move of a screen height or more takes all of it.
    static constexpr double minimumShare = 0.25;

    explicit ScrollDriver(QObject *parent = nullptr);

    // Seconds a move from `current` to `target` (along the scroll axis) takes.
    static double moveDuration(double current, double target, double screenHeight, double animationDuration);

    // Applies a new target. Exactly one of stopRequested, jumpRequested or (after the delay)
    // moveRequested follows. A move still waiting for its start is dropped by any later update,
    // so a scroll by the player during the delay is not undone.
    Q_INVOKABLE void update(QPointF current, QPointF target, bool stopScrolling);

signals:
    void settingsChanged();
    void stopRequested();
    void jumpRequested(QPointF target);
    void moveRequested(QPointF target, double seconds);

private:
    double m_animationDuration = 0;
    bool m_vertical = true;
    double m_screenHeight = 800;
    Scheduler::TaskId m_pendingMove = 0;
};
