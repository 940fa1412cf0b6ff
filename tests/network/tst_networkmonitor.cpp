/*
 * Tests NetworkMonitor driven by a FakeReachabilitySource, plus DeferredReachabilitySource on its
 * own. init gives each test a fresh monitor that owns a fresh source, and keeps a raw pointer so
 * the test can send reports. Reports reach the delegate only once the event loop runs, so each
 * test calls deliver or QTRY after reporting. The delegate is held weakly, and deferred sources
 * build and start their real source only when released.
 */
#include "FakeReachabilitySource.h"
#include "platform/reachability/DeferredReachabilitySource.h"
#include "services/network/NetworkMonitor.h"

#include <QtTest>

#include <thread>

using reachability::PathStatus;

namespace {
// Records each call and the thread it ran on, so tests can check both the count and where it was
// delivered.
class CountingDelegate final : public NetworkMonitorDelegate
{
public:
    void networkDidReconnect() override
    {
        ++calls;
        threads.append(QThread::currentThread());
    }
    int calls = 0;
    QList<QThread *> threads;
};
} // namespace

class NetworkMonitorTest : public QObject
{
    Q_OBJECT

private:
    // This points into the source that m_monitor owns, so it is valid only while m_monitor lives.
    // init replaces both before every test.
    FakeReachabilitySource *m_source = nullptr;
    std::unique_ptr<NetworkMonitor> m_monitor;

    // The monitor hands reports to the main thread through the event loop, so a report has no
    // effect until events are processed.
    static void deliver() { QCoreApplication::processEvents(); }

private slots:
    void init()
    {
        auto source = std::make_unique<FakeReachabilitySource>();
        m_source = source.get();
        // Making the monitor starts the source at once, which startsWatchingWhenMade checks.
        m_monitor = std::make_unique<NetworkMonitor>(std::move(source));
    }

    void startsWatchingWhenMade() { QCOMPARE(m_source->startCount, 1); }

    // Each row is a run of reports; `calls` is how often the delegate hears of a usable path.
    void everyUsablePathReportTellsTheDelegate_data()
    {
        QTest::addColumn<QList<PathStatus>>("reports");
        QTest::addColumn<int>("calls");
        const auto ok = PathStatus::satisfied;
        const auto down = PathStatus::unsatisfied;
        QTest::newRow("first report usable") << QList<PathStatus> { ok } << 1;
        // Repeated usable reports are not merged: each one reaches the delegate. For example, ok,
        // down, ok gives 2 calls.
        QTest::newRow("repeated usable reports") << QList<PathStatus> { ok, ok, ok } << 3;
        QTest::newRow("unusable tells no one") << QList<PathStatus> { down, down } << 0;
        QTest::newRow("back after a loss") << QList<PathStatus> { ok, down, ok } << 2;
    }

    void everyUsablePathReportTellsTheDelegate()
    {
        QFETCH(QList<PathStatus>, reports);
        QFETCH(int, calls);
        CountingDelegate delegate;
        m_monitor->setDelegate(&delegate);
        for (PathStatus status : reports) {
            m_source->report(status);
            deliver();
        }
        QCOMPARE(delegate.calls, calls);
    }

    void reportsFromAnotherThreadReachTheDelegateOnTheMainThread()
    {
        CountingDelegate delegate;
        m_monitor->setDelegate(&delegate);
        std::thread background([this] { m_source->report(PathStatus::satisfied); });
        // After join the report has been made but not yet delivered, because delivery waits for
        // the main thread's event loop.
        background.join();
        // Handed over, not called from the background thread.
        QCOMPARE(delegate.calls, 0);
        // QTRY_COMPARE runs the event loop until the queued report arrives.
        QTRY_COMPARE(delegate.calls, 1);
        QCOMPARE(delegate.threads.first(), QCoreApplication::instance()->thread());
    }

    void theDelegateIsHeldWeakly()
    {
        // A report before any delegate, and one queued while a delegate dies, tell no one.
        m_source->report(PathStatus::satisfied);
        deliver();
        {
            CountingDelegate shortLived;
            m_monitor->setDelegate(&shortLived);
            QCOMPARE(m_monitor->delegate(), &shortLived);
            // This report is queued while shortLived is alive but is delivered after it is
            // destroyed. Nobody hears it, and delegate() then reads null.
            m_source->report(PathStatus::satisfied);
        }
        deliver();
        QCOMPARE(m_monitor->delegate(), nullptr);

        CountingDelegate next;
        m_monitor->setDelegate(&next);
        m_source->report(PathStatus::satisfied);
        deliver();
        QCOMPARE(next.calls, 1);
        // Clearing the delegate stops delivery, so next's count stays at 1.
        m_monitor->setDelegate(nullptr);
        m_source->report(PathStatus::satisfied);
        deliver();
        QCOMPARE(next.calls, 1);
    }

    // The application's monitor waits for its first frame: the real source is made and started only
    // when released, and its first usable report then reaches the delegate as usual.
    void aDeferredSourceStartsTheRealOneWhenReleased()
    {
        FakeReachabilitySource *real = nullptr;
        int made = 0;
        auto deferred = std::make_unique<reachability::DeferredReachabilitySource>([&] {
            ++made;
            auto source = std::make_unique<FakeReachabilitySource>();
            real = source.get();
            return source;
        });
        auto *held = deferred.get();
        NetworkMonitor monitor(std::move(deferred));
        CountingDelegate delegate;
        monitor.setDelegate(&delegate);
        // Making the monitor starts the deferred source, but the factory has not run yet.
        QCOMPARE(made, 0);

        held->release();
        // A second release neither builds nor starts another real source.
        held->release();
        QCOMPARE(made, 1);
        // The monitor had already started the deferred source, so releasing it starts the real one
        // with the monitor's handler.
        QCOMPARE(real->startCount, 1);
        real->report(PathStatus::satisfied);
        deliver();
        QCOMPARE(delegate.calls, 1);
    }

    void aSourceReleasedBeforeItIsStartedStartsWithItsWatcher()
    {
        FakeReachabilitySource *real = nullptr;
        reachability::DeferredReachabilitySource deferred([&] {
            auto source = std::make_unique<FakeReachabilitySource>();
            real = source.get();
            return source;
        });
        // Releasing before any start builds the real source but leaves it unstarted until start is
        // called.
        deferred.release();
        QCOMPARE(real->startCount, 0);
        int reports = 0;
        deferred.start([&reports](PathStatus) { ++reports; });
        QCOMPARE(real->startCount, 1);
        // No monitor sits in between here, so the report reaches the handler directly, without the
        // event loop.
        real->report(PathStatus::unsatisfied);
        QCOMPARE(reports, 1);
    }
};

QTEST_MAIN(NetworkMonitorTest)
#include "tst_networkmonitor.moc"
