#pragma once

#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <functional>

// For tests that run a screen with its real animations in real time (offscreen or under Xvfb):
// the real scheduler and animation timer, waits until what is drawn stops changing, and window
// grabs. Nothing here advances a fake clock; every wait is bounded so that a stuck screen fails
// the test instead of hanging it.
namespace realtime {

// Uses the real scheduler for the lifetime of the object, whatever an earlier test installed.
struct RealClock
{
    RealClock() { Scheduler::setShared(nullptr); }
    ~RealClock() { Scheduler::setShared(nullptr); }
};

// Finite animations that are still running: Qt Quick animations (also those inside Behaviors and
// transitions) and animation views' playbacks. Animations that loop forever never count. Qt
// Lottie does not always report the end of a pass, so a playback counts only until its length
// (and a little) has passed since this watch first saw it; what it then draws is for the test to
// check.
class AnimationWatch
{
public:
    explicit AnimationWatch(const QObject *root)
        : m_root(root)
    {
        m_clock.start();
    }

    // Object paths of the finite animations running under the root, through both the object and
    // the visual tree (repeated and loaded items are not always children of their visual parent).
    QStringList running()
    {
        QStringList found;
        QSet<const QObject *> seen;
        std::function<void(const QObject *)> visit = [&](const QObject *object) {
            if (!object || seen.contains(object))
                return;
            seen.insert(object);
            if (isRunning(object)) {
                const QObject *owner = object->parent();
                found << QStringLiteral("%1 in %2")
                             .arg(QString::fromLatin1(object->metaObject()->className()),
                                 owner ? owner->objectName() + QLatin1Char('/')
                                         + QString::fromLatin1(owner->metaObject()->className())
                                       : QString());
            }
            for (const QObject *child : object->children())
                visit(child);
            if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
                for (const QQuickItem *child : item->childItems())
                    visit(child);
            }
        };
        visit(m_root);
        return found;
    }

private:
    bool isRunning(const QObject *object)
    {
        if (object->inherits("QQuickAbstractAnimation"))
            return object->property("running").toBool() && object->property("loops").toInt() > 0;
        if (!object->inherits("LottiePlayback") || !object->property("running").toBool())
            return false;
        const qint64 now = m_clock.elapsed();
        const qint64 since = *m_firstSeen.insert(object, m_firstSeen.value(object, now));
        return now - since < qint64(object->property("duration").toDouble() * 1000) + 300;
    }

    const QObject *m_root;
    QElapsedTimer m_clock;
    QHash<const QObject *, qint64> m_firstSeen;
};

// Waits until no finite animation runs under `root` for `quietMs` in a row. Returns what still
// ran when `timeoutMs` passed (empty when the screen became still).
inline QStringList waitUntilStill(const QObject *root, int timeoutMs = 4000, int quietMs = 80)
{
    AnimationWatch watch(root);
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    QStringList running;
    while (total.elapsed() < timeoutMs) {
        QTest::qWait(16);
        running = watch.running();
        if (!running.isEmpty())
            quiet.restart();
        else if (quiet.elapsed() >= quietMs)
            return {};
    }
    return running.isEmpty() ? QStringList { QStringLiteral("(no quiet stretch)") } : running;
}

// Waits for `condition` in real time, up to `timeoutMs`.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// What the window shows now, after the frame in progress has been drawn.
inline QImage grab(QQuickWindow *window)
{
    QTest::qWait(32);
    return window->grabWindow();
}

// What the window shows once it has come to rest: the same picture in every grab for `quietMs` in a
// row, a frame apart (a player that renders on a thread of its own, or a picture decoded late, has
// caught up by then). A null image when the window still changed after `timeoutMs`.
inline QImage grabWhenSteady(QQuickWindow *window, int timeoutMs = 4000, int quietMs = 100)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    QImage last = window->grabWindow();
    while (total.elapsed() < timeoutMs) {
        QTest::qWait(16);
        QImage next = window->grabWindow();
        if (next != last) {
            quiet.restart();
            last = std::move(next);
        } else if (quiet.elapsed() >= quietMs) {
            return next;
        }
    }
    return {};
}

// The part of a window grab that `item` covers (grabs are in device pixels).
inline QRect areaOf(const QQuickWindow *window, const QQuickItem *item, const QImage &image)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const double ratio = image.width() / double(window->width());
    return QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect().intersected(image.rect());
}

} // namespace realtime
