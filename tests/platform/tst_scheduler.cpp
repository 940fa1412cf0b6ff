/*
 * Checks that FakeScheduler runs tasks only when advance moves its clock past their due time, and
 * in due-time order. Each task may have a context object, and a task whose context is deleted is
 * dropped. A repeating task from every keeps falling due until cancel removes it, and nextDue
 * reports the earliest task still able to run. The last test runs RealScheduler on the real event
 * loop with a short delay.
 */
#include "support/FakeScheduler.h"

#include <QSignalSpy>
#include <QTest>

class SchedulerTest : public QObject
{
    Q_OBJECT

private slots:
    void fakeRunsTasksInTimeOrderAndOnlyWhenDue()
    {
        FakeScheduler clock;
        QStringList ran;
        clock.after(2.0, nullptr, [&] { ran << "computer"; });
        clock.after(0.5, nullptr, [&] { ran << "countdown"; });
        // Two tasks due at the same 0.5 run in the order they were added.
        clock.after(0.5, nullptr, [&] { ran << "second at 0.5"; });
        // 0.4 is short of every due time, so nothing runs yet.
        clock.advance(0.4);
        QVERIFY(ran.isEmpty());
        clock.advance(0.1);
        QCOMPARE(ran, QStringList({"countdown", "second at 0.5"}));
        clock.advance(1.5);
        QCOMPARE(ran.last(), QString("computer"));
        QCOMPARE(clock.pendingCount(), 0);
        QCOMPARE(clock.now(), 2.0);
    }

    void fakeChainedStepsAddUpWithoutDrift()
    {
        // 0.5 + 0.3 + 0.3 must land at 1.1 exactly as a caller would expect.
        FakeScheduler clock;
        int step = 0;
        clock.after(0.5, nullptr, [&] {
            ++step;
            // Each nested task is timed from the moment its parent runs, at 0.5 and then 0.8. A
            // single advance to 1.1 must still reach the last one, so tasks added during an
            // advance run within it.
            clock.after(0.3, nullptr, [&] {
                ++step;
                clock.after(0.3, nullptr, [&] { ++step; });
            });
        });
        clock.advance(1.1);
        QCOMPARE(step, 3);
    }

    void fakeRepeatsUntilCancelledAndDropsDeadContexts()
    {
        FakeScheduler clock;
        int ticks = 0;
        const auto id = clock.every(1.0, nullptr, [&] { ++ticks; });
        // Ticks fall due at 1, 2 and 3; the next, at 4, is beyond 3.5, so three ticks.
        clock.advance(3.5);
        QCOMPARE(ticks, 3);
        clock.cancel(id);
        QVERIFY(!clock.isPending(id));
        clock.advance(5);
        QCOMPARE(ticks, 3);

        int ran = 0;
        auto *context = new QObject;
        clock.after(1.0, context, [&] { ++ran; });
        delete context;
        // The context was deleted before the task fell due, so the task never runs and is no
        // longer counted as pending.
        clock.advance(2);
        QCOMPARE(ran, 0);
        QCOMPARE(clock.pendingCount(), 0);
    }

    void fakeTellsWhenTheNextTaskFallsDue()
    {
        FakeScheduler clock;
        QCOMPARE(clock.nextDue(), std::nullopt);
        const auto soon = clock.after(0.5, nullptr, [] {});
        clock.every(2.0, nullptr, [] {});
        auto *context = new QObject;
        clock.after(0.2, context, [] {});
        delete context;
        // A task whose context is gone never runs, so it does not count.
        QCOMPARE(clock.nextDue(), 0.5);
        clock.cancel(soon);
        QCOMPARE(clock.nextDue(), 2.0);
        clock.advance(2.5);
        // The repeating task ran at 2.0 during the advance to 2.5, so it is next due at 4.0.
        QCOMPARE(clock.nextDue(), 4.0);
    }

    void realSchedulerRunsOnceAndHonoursCancel()
    {
        RealScheduler real;
        int once = 0;
        int cancelled = 0;
        real.after(0.01, nullptr, [&] { ++once; });
        const auto id = real.after(0.01, nullptr, [&] { ++cancelled; });
        real.cancel(id);
        QTRY_COMPARE(once, 1);
        // Waits well past the 0.01 delay to show the task does not run a second time.
        QTest::qWait(30);
        QCOMPARE(once, 1);
        QCOMPARE(cancelled, 0);
    }
};

QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_scheduler.moc"
