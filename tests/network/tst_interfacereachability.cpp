#include "platform/reachability/InterfaceReachabilitySource.h"
#include "platform/reachability/QtReachabilitySource.h"
#include "support/FakeScheduler.h"

#include <QtTest>

using reachability::InterfaceReachabilitySource;
using reachability::PathStatus;

class InterfaceReachabilityTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsAtStartAndOnEveryChangeOfUsableInterfaces()
    {
        ScopedFakeScheduler clock;
        QStringList interfaces { "eth0 192.0.2.10" };
        QList<PathStatus> reports;
        InterfaceReachabilitySource source([&] { return interfaces; });
        source.start([&](PathStatus status) { reports.append(status); });
        QCOMPARE(reports, QList<PathStatus> { PathStatus::satisfied });

        clock->advance(InterfaceReachabilitySource::pollSeconds * 3); // nothing changed: nothing said
        QCOMPARE(reports.size(), 1);

        interfaces = {};
        clock->advance(InterfaceReachabilitySource::pollSeconds);
        interfaces = { "wlan0 198.51.100.7" };
        clock->advance(InterfaceReachabilitySource::pollSeconds);
        // A new usable interface while already usable is a new path, and so a new report.
        interfaces = { "wlan0 198.51.100.7", "eth0 192.0.2.10" };
        clock->advance(InterfaceReachabilitySource::pollSeconds);
        interfaces = { "eth0 192.0.2.10", "wlan0 198.51.100.7" }; // same set, other order
        clock->advance(InterfaceReachabilitySource::pollSeconds);
        QCOMPARE(reports,
            (QList<PathStatus> { PathStatus::satisfied, PathStatus::unsatisfied, PathStatus::satisfied,
                PathStatus::satisfied }));
    }

    void stopsPollingWhenDestroyed()
    {
        ScopedFakeScheduler clock;
        int polls = 0;
        {
            InterfaceReachabilitySource source([&] {
                ++polls;
                return QStringList();
            });
            source.start([](PathStatus) {});
        }
        clock->advance(60);
        QCOMPARE(polls, 1);
        QCOMPARE(clock->pendingCount(), 0);
    }

    // This machine's own answer: whichever source is picked, its first report arrives. Where
    // NetworkManager does not run, Qt's backends (one of them brings in gio) stay unloaded.
    void theDefaultSourceGivesAFirstReport()
    {
        auto source = reachability::ReachabilitySource::makeDefault();
        int reports = 0;
        source->start([&](PathStatus) { ++reports; });
        QTRY_VERIFY_WITH_TIMEOUT(reports >= 1, 10000);
#if defined(Q_OS_LINUX)
        if (!QFileInfo::exists(QStringLiteral("/run/NetworkManager"))) {
            QFile maps(QStringLiteral("/proc/self/maps"));
            QVERIFY(maps.open(QIODevice::ReadOnly));
            QVERIFY(!maps.readAll().contains("networkinformation/"));
        }
#endif
    }
};

QTEST_MAIN(InterfaceReachabilityTest)
#include "tst_interfacereachability.moc"
