/*
 * Checks when RewardedAdManager asks the ads client for a rewarded video and which answer it
 * keeps. init installs a fresh recording ads client and a network monitor fed by a fake
 * reachability source as the shared instances, and cleanup clears them before destroying them.
 * Tests answer outstanding requests with succeedNext and failNext and send path reports, which
 * reach the manager only once the event queue is processed. One test runs the whole application
 * start-up to count loads and to check which object owns which.
 */
#include "app/VellmoorApp.h"
#include "hearts/HeartManager.h"
#include "hearts/RewardedAdManager.h"
#include "network/FakeReachabilitySource.h"
#include "platform/SettingsStore.h"
#include "services/network/NetworkMonitor.h"
#include "support/ConsoleCapture.h"
#include "support/QmlWarnings.h"
#include "support/RecordingAdsClient.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using reachability::PathStatus;

namespace {
ads::RewardedAd video(const QString &name)
{
    // Answers differ only by file name, so a test can tell which answer the manager kept by
    // comparing videoUrl.
    return { QStringLiteral("unit"), QUrl(QStringLiteral("qrc:/ads/") + name), QStringLiteral("hearts"), 1 };
}
} // namespace

// The rewarded-video manager between a recording ads client and a network monitor whose reports the
// test sends, on its own and as the application's start-up makes it.
class RewardedAdManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        SettingsStore::useFile(m_dir.filePath(QStringLiteral("store-%1.ini").arg(m_counter++)));
        // Written before any manager exists; the loads recorded later are compared against this
        // same unit.
        SettingsStore::shared().setString(QStringLiteral("rewardedAdUnitId"), m_unit);
        m_ads = std::make_unique<ads::RecordingAdsClient>();
        ads::AdsClient::setShared(m_ads.get());
        auto source = std::make_unique<FakeReachabilitySource>();
        // The raw pointer lets the test send reports after ownership of the source has moved into
        // the monitor.
        m_network = source.get();
        m_monitor = std::make_unique<NetworkMonitor>(std::move(source));
        NetworkMonitor::setShared(m_monitor.get());
    }

    void cleanup()
    {
        // The shared pointers are cleared first, so they never point at a destroyed monitor or
        // client.
        NetworkMonitor::setShared(nullptr);
        m_monitor.reset();
        ads::AdsClient::setShared(nullptr);
        m_ads.reset();
    }

    // Through the application's own start-up: a video is asked for when the manager is made and when
    // the content appears, and once more when the monitor's first report finds a usable path.
    void startUpAsksForVideos_data()
    {
        QTest::addColumn<PathStatus>("firstReport");
        QTest::addColumn<int>("loads");
        QTest::newRow("usable network") << PathStatus::satisfied << 3;
        QTest::newRow("no network") << PathStatus::unsatisfied << 2;
    }

    void startUpAsksForVideos()
    {
        QFETCH(PathStatus, firstReport);
        QFETCH(int, loads);
        VellmoorApp app(*m_ads, VellmoorApp::StateObjectRecipes::standard(), noAnalytics);
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QVERIFY(app.launch(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/app/Main.qml"))));
        QCOMPARE(m_ads->loadedUnits().size(), 1);
        QTRY_COMPARE(m_ads->startCount(), 2); // launched, then appeared
        QCOMPARE(m_ads->loadedUnits().size(), 2);

        m_network->report(firstReport);
        deliverReports();
        // QStringList(loads, m_unit) holds loads copies of the unit: 3 when the first report finds
        // a usable path, 2 when it finds none.
        QCOMPARE(m_ads->loadedUnits(), QStringList(loads, m_unit));

        auto *rewarded = qobject_cast<RewardedAdManager *>(app.rewardedAdManager());
        QVERIFY(rewarded);
        QCOMPARE(rewarded->parent(), &app);
        // The application-owned manager is also the monitor's delegate, which is how path reports
        // reach it.
        QCOMPARE(m_monitor->delegate(), rewarded);
        QCOMPARE(
            engine.rootContext()->contextProperty(QStringLiteral("rewardedAdManager")).value<QObject *>(),
            rewarded);
        // The shared counter is handed to the screens but never to the application to own.
        QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("heartManager")).value<QObject *>(),
            &HeartManager::shared());
        QCOMPARE(HeartManager::shared().parent(), nullptr);
    }

    void everyUsableReportLoadsAgainEvenWithAVideo()
    {
        RewardedAdManager manager;
        // The load issued when the manager was made is answered with a video, so every later load
        // happens while one is already held.
        m_ads->succeedNext(video("first.mp4"));
        QVERIFY(manager.hasRewardedAd());

        for (PathStatus status :
            { PathStatus::satisfied, PathStatus::satisfied, PathStatus::unsatisfied, PathStatus::satisfied })
            m_network->report(status);
        deliverReports();
        // Three of the four reports are satisfied and each adds a load to the one from
        // construction; the unsatisfied report adds none.
        QCOMPARE(m_ads->loadedUnits().size(), 1 + 3);
    }

    void failedLoadKeepsTheEarlierVideoAndSaysWhy()
    {
        ConsoleCapture console;
        RewardedAdManager manager;
        QSignalSpy changed(&manager, &RewardedAdManager::rewardedAdChanged);
        QVERIFY(!manager.hasRewardedAd());

        // Offline at first: the failure is reported and nothing is stored.
        m_ads->failNext(QStringLiteral("The Internet connection appears to be offline."));
        QVERIFY(!manager.hasRewardedAd());

        // Each load is answered right after it is issued: this one stores first.mp4, and the next
        // one, failing, must leave it in place.
        manager.loadRewardedAd();
        m_ads->succeedNext(video("first.mp4"));
        manager.loadRewardedAd();
        m_ads->failNext(QStringLiteral("No ad to show."));

        QVERIFY(manager.hasRewardedAd());
        QCOMPARE(manager.rewardedAd()->videoUrl, video("first.mp4").videoUrl);
        // Only the successful answer changes the video; neither failure emits.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(console.lines(),
            QStringList(
                { QStringLiteral("Failed to load rewarded ad with error: The Internet connection appears "
                                 "to be offline."),
                    QStringLiteral("Failed to load rewarded ad with error: No ad to show.") }));
    }

    void overlappingLoadsKeepTheLastVideoToArrive()
    {
        RewardedAdManager manager;
        manager.loadRewardedAd();
        manager.loadRewardedAd();
        // Two explicit loads plus the one from construction are outstanding at once.
        QCOMPARE(m_ads->pendingCount(), 3);
        m_ads->succeedNext(video("first.mp4"));
        m_ads->failNext(QStringLiteral("timeout"));
        m_ads->succeedNext(video("third.mp4"));
        // The failure between the two videos does not clear first.mp4, and third.mp4, arriving
        // last, replaces it.
        QCOMPARE(manager.rewardedAd()->videoUrl, video("third.mp4").videoUrl);
    }

    void answersAndReportsAfterTheManagerIsGoneAreDropped()
    {
        ConsoleCapture console;
        {
            RewardedAdManager manager;
            manager.loadRewardedAd();
        }
        // Both answers go to requests whose manager is gone, and the report finds no manager to
        // load again, so the count stays at the two loads made while it lived and nothing is
        // logged.
        m_ads->succeedNext(video("late.mp4"));
        m_ads->failNext(QStringLiteral("late failure"));
        m_network->report(PathStatus::satisfied);
        deliverReports();
        QCOMPARE(m_ads->loadedUnits().size(), 2);
        QVERIFY(console.lines().isEmpty());
    }

private:
    static std::unique_ptr<analytics::AnalyticsClient> noAnalytics()
    {
        // An analytics client with a default configuration, made on demand during the
        // application's start-up.
        return std::make_unique<analytics::AnalyticsClient>(analytics::Configuration {});
    }

    // The monitor hands reports to the main thread through the event queue.
    static void deliverReports() { QCoreApplication::processEvents(); }

    const QString m_unit = QStringLiteral("ca-app-pub-0000000000000000/0000000000");
    QTemporaryDir m_dir;
    int m_counter = 0;
    std::unique_ptr<ads::RecordingAdsClient> m_ads;
    std::unique_ptr<NetworkMonitor> m_monitor;
    FakeReachabilitySource *m_network = nullptr;
};

VELLMOOR_QML_TEST_MAIN(RewardedAdManagerTest)
#include "tst_rewardedadmanager.moc"
