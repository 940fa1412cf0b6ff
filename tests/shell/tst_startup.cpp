/*
 * Tests VellmoorApp's start-up. It checks the order in which analytics, the ads client and the
 * state objects come to life, that each state object is made once and set on the QML root context,
 * and who owns each of them. It also checks that the appearing step runs on the window's first
 * show only, and that a root which is not a window fails the launch. The recipes log each creation
 * into m_log and LoggingAdsClient writes into the same list, so one list records the order of
 * everything.
 */
#include "app/VellmoorApp.h"
#include "hearts/HeartManager.h"
#include "hearts/RewardedAdManager.h"
#include "match/GameCenterManager.h"
#include "network/FakeReachabilitySource.h"
#include "services/language/AppLanguageManager.h"
#include "services/network/NetworkMonitor.h"
#include "support/QmlWarnings.h"
#include "support/RecordingAdsClient.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

const QUrl mainQml("qrc:/qt/qml/Vellmoor/app/Main.qml");

// An ads client that writes into the start-up log the test reads.
class LoggingAdsClient final : public ads::AdsClient
{
public:
    // Holds a reference to the test's log; init makes a new client for each test while the log
    // member stays in place.
    explicit LoggingAdsClient(QStringList &log)
        : m_log(log)
    { }
    void start() override { m_log.append("ads start"); }
    // The completion is ignored; only the unit id is logged.
    void loadRewardedAd(const QString &adUnitId, RewardedAdCompletion) override
    {
        m_log.append("ads load " + adUnitId);
    }

private:
    QStringList &m_log;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private:
    QStringList m_log;
    std::unique_ptr<LoggingAdsClient> m_ads;
    QObject m_sharedHearts; // stands for the process-wide heart counter

    // Recipes that log each creation, so the order in which the app calls them can be read from
    // m_log.
    VellmoorApp::StateObjectRecipes loggingRecipes()
    {
        VellmoorApp::StateObjectRecipes recipes;
        // Of the types the root's QML takes them as.
        auto owned = [this](const QString &name, std::function<QObject *(QObject *)> make) {
            return [this, name, make](QObject *owner) {
                m_log.append("make " + name);
                QObject *object = make(owner);
                object->setObjectName(name);
                return object;
            };
        };
        recipes.appLanguageManager
            = owned("appLanguageManager", [](QObject *owner) { return new AppLanguageManager(owner); });
        recipes.gameCenterManager = owned("gameCenterManager",
            [](QObject *owner) { return new GameCenterManager(CellState::player1, owner); });
        // Ignores the owner and hands out the same test-owned object every time, as for a
        // process-wide object the app must not adopt.
        recipes.heartManager = [this](QObject *) {
            m_log.append("make heartManager");
            return &m_sharedHearts;
        };
        // Logs a load itself to imitate what the real manager does when it is made, so the
        // start-up log shows that load in its place.
        recipes.rewardedAdManager = [this](QObject *owner) {
            m_log.append("make rewardedAdManager");
            m_ads->loadRewardedAd("unit", {}); // what the manager does when it is made
            return new QObject(owner);
        };
        // The later loading step the app runs with the manager it made; a QVERIFY failure here
        // leaves only this lambda.
        recipes.loadRewardedAd = [this](QObject *manager) {
            QVERIFY(manager);
            m_ads->loadRewardedAd("unit", {});
        };
        return recipes;
    }

    // Logs the call and returns a client with a default configuration, which reports itself
    // disabled.
    VellmoorApp::AnalyticsMaker loggingAnalytics()
    {
        return [this] {
            m_log.append("analytics");
            return std::make_unique<analytics::AnalyticsClient>(analytics::Configuration {});
        };
    }

private slots:
    void init()
    {
        m_log.clear();
        m_ads = std::make_unique<LoggingAdsClient>(m_log);
    }

    void startsUpInOrder()
    {
        VellmoorApp app(*m_ads, loggingRecipes(), loggingAnalytics());
        // Making the app runs only the analytics maker; the ads client and the state objects wait
        // for launch.
        QCOMPARE(m_log, QStringList({ "analytics" })); // no shared object exists yet

        QQmlApplicationEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QVERIFY(app.launch(engine, mainQml));
        // Launch starts the ads client, then makes the four state objects in this order, and the
        // rewarded ad manager's load follows its creation.
        QCOMPARE(m_log,
            QStringList({ "analytics", "ads start", "make appLanguageManager", "make gameCenterManager",
                "make heartManager", "make rewardedAdManager", "ads load unit" }));

        // The window is on screen once the event loop runs: the ads client starts again, a video is asked
        // for.
        QTRY_COMPARE(m_log.size(), 9);
        QCOMPARE(m_log.mid(7), QStringList({ "ads start", "ads load unit" }));
        // A short further wait with no new entries shows the appearing step did not repeat.
        QTest::qWait(10);
        QCOMPARE(m_log.size(), 9); // once only

        QQmlContext *context = engine.rootContext();
        QCOMPARE(context->contextProperty("appLanguageManager").value<QObject *>(), app.appLanguageManager());
        QCOMPARE(context->contextProperty("gameCenterManager").value<QObject *>(), app.gameCenterManager());
        QCOMPARE(context->contextProperty("heartManager").value<QObject *>(), &m_sharedHearts);
        QCOMPARE(context->contextProperty("rewardedAdManager").value<QObject *>(), app.rewardedAdManager());
        QCOMPARE(app.appLanguageManager()->objectName(), "appLanguageManager");
        QVERIFY(!app.analytics().isEnabled()); // nothing configured in this test
    }

    void stateObjectsAreMadeOnceAndOwnedByTheApplication()
    {
        QPointer<QObject> language;
        {
            VellmoorApp app(*m_ads, loggingRecipes(), loggingAnalytics());
            QQmlEngine first;
            QQmlEngine second;
            // Building a second context from the same app must reuse the objects made for the
            // first.
            app.buildRootContent(first.rootContext());
            app.buildRootContent(second.rootContext());
            // Each recipe runs once even though two contexts were built.
            QCOMPARE(m_log.count("make appLanguageManager"), 1);
            QCOMPARE(m_log.count("make rewardedAdManager"), 1);
            QCOMPARE(second.rootContext()->contextProperty("gameCenterManager").value<QObject *>(),
                app.gameCenterManager());
            language = app.appLanguageManager();
            QVERIFY(language);
        }
        // The QPointer is cleared because the app deleted the object it owned.
        QVERIFY(!language); // owned: gone with the application
        // The heart object was never given a parent, so it outlives the app.
        QCOMPARE(m_sharedHearts.parent(), nullptr); // shared: never adopted
    }

    void theApplicationsOwnRecipes()
    {
        ads::RecordingAdsClient recording;
        ads::AdsClient::setShared(&recording);
        NetworkMonitor monitor(std::make_unique<FakeReachabilitySource>());
        NetworkMonitor::setShared(&monitor);
        // Clears both shared pointers on every way out of the test, including an early return from
        // a failed check, so no pointer to these locals survives them.
        const auto restore = qScopeGuard([] {
            NetworkMonitor::setShared(nullptr);
            ads::AdsClient::setShared(nullptr);
        });
        // Uses the real recipes with a recording ads client, so the context objects must have the
        // real classes.
        VellmoorApp app(recording, VellmoorApp::StateObjectRecipes::standard(), loggingAnalytics());
        QQmlApplicationEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QList<QQmlError> warnings;
        connect(
            &engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &list) { warnings += list; });
        QVERIFY(app.launch(engine, mainQml));
        QQmlContext *context = engine.rootContext();
        QVERIFY(qobject_cast<AppLanguageManager *>(
            context->contextProperty("appLanguageManager").value<QObject *>()));
        auto *match = qobject_cast<GameCenterManager *>(
            context->contextProperty("gameCenterManager").value<QObject *>());
        QVERIFY(match);
        QCOMPARE(match->currentPlayer(), CellState::player1);
        QCOMPARE(context->contextProperty("heartManager").value<QObject *>(), &HeartManager::shared());
        QVERIFY(qobject_cast<RewardedAdManager *>(
            context->contextProperty("rewardedAdManager").value<QObject *>()));
        // Two starts: one at launch and one when the content appears.
        QTRY_COMPARE(recording.startCount(), 2);
        QCOMPARE(recording.loadedUnits().size(), 2); // when the manager is made and when the content appears
        // The real Main.qml must load without any QML warning.
        QVERIFY(warnings.isEmpty());
    }

    void aWindowShownLaterRunsTheAppearingStepWhenShown()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Hidden.qml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A window that is not visible at load, so the appearing step cannot run during launch.
        file.write(
            "import QtQuick\nimport QtQuick.Window\nWindow { visible: false; width: 100; height: 100 }\n");
        file.close();

        VellmoorApp app(*m_ads, loggingRecipes(), loggingAnalytics());
        QQmlApplicationEngine engine;
        QVERIFY(app.launch(engine, QUrl::fromLocalFile(path)));
        QTest::qWait(10);
        // Only launch's own start so far; the appearing step is still waiting for the window to
        // show.
        QCOMPARE(m_log.count("ads start"), 1);
        auto *window = qobject_cast<QWindow *>(engine.rootObjects().first());
        window->show();
        // The first show runs the appearing step at once, without waiting for the event loop.
        QCOMPARE(m_log.count("ads start"), 2);
        window->hide();
        window->show();
        // Hiding and showing again does not repeat the step.
        QCOMPARE(m_log.count("ads start"), 2);
    }

    void aRootThatIsNoWindowFailsTheLaunch()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Item.qml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem {}\n");
        file.close();
        VellmoorApp app(*m_ads, loggingRecipes(), loggingAnalytics());
        QQmlApplicationEngine engine;
        QVERIFY(!app.launch(engine, QUrl::fromLocalFile(path)));
    }
};

VELLMOOR_QML_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
