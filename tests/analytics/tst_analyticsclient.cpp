/*
 * Tests the analytics client against a fake clock and the loopback server. It checks which
 * configurations leave the client off, when sessions start and end, and how queued events are
 * posted, split into batches, retried and dropped. init gives each test its own settings file, a
 * fresh fake scheduler and a fresh server; cleanup destroys the server before the clock. Time
 * moves only through the scheduler, so timed flushes fire exactly when a test advances it. The
 * HTTP exchange itself still needs the real event loop, which advanceAndSettle waits on.
 */
#include "LoopbackHttpServer.h"
#include "platform/SettingsStore.h"
#include "platform/analytics/AnalyticsClient.h"
#include "support/FakeScheduler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using analytics::AnalyticsClient;
using analytics::Configuration;

namespace {
// A 32-character lowercase hex key; the data rows derive invalid keys from it by upper-casing it
// or cutting off one character.
const QString key = "0123456789abcdef0123456789abcdef";
// In seconds, because the fake clock advances in seconds: 30 s between flushes and 300 s as the
// minimum pause between sessions, matching the defaults checked in milliseconds below.
const double interval = 30.0;
const double sessionGap = 300.0;

// Lists each event's event_type in order, so a whole queue can be compared with one QStringList.
QStringList eventTypes(const QList<QJsonObject> &events)
{
    QStringList types;
    for (const QJsonObject &event : events)
        types.append(event.value("event_type").toString());
    return types;
}
} // namespace

class AnalyticsClientTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Numbers the settings files, so no test sees a device id stored by an earlier one.
    int m_counter = 0;
    std::unique_ptr<ScopedFakeScheduler> m_clock;
    std::unique_ptr<LoopbackHttpServer> m_server;

    // The test key pointed at the loopback server; every other field keeps its default.
    Configuration configuration() const
    {
        Configuration configuration;
        configuration.apiKey = key;
        configuration.serverUrl = m_server->url();
        return configuration;
    }

    // Runs the fake clock on by `seconds`, then waits (on the event loop) for the uploads it started.
    void advanceAndSettle(AnalyticsClient &client, double seconds)
    {
        (*m_clock)->advance(seconds);
        // Fails the test if an upload is still in progress when QTRY's timeout runs out.
        QTRY_VERIFY(!client.isUploading());
    }

private slots:
    void init()
    {
        // A new file for each test, so stored values such as the device id start out absent.
        SettingsStore::useFile(m_dir.filePath(QString("analytics-%1.ini").arg(m_counter++)));
        m_clock = std::make_unique<ScopedFakeScheduler>();
        m_server = std::make_unique<LoopbackHttpServer>();
    }

    void cleanup()
    {
        m_server.reset();
        m_clock.reset();
    }

    void theApplicationsSettingsAreTheOnesAsked()
    {
        SettingsStore::shared().setString("analyticsApiKey", key);
        SettingsStore::shared().setString("analyticsEndpoint", "https://collect.example/batch");
        // Only the key and the endpoint are written to the store; every other field asserted below
        // is the default.
        const Configuration configuration = Configuration::fromSettings();
        QCOMPARE(configuration.apiKey, key);
        QCOMPARE(configuration.serverUrl, QUrl("https://collect.example/batch"));
        QCOMPARE(configuration.flushQueueSize, 30);
        QCOMPARE(configuration.flushIntervalMillis, 30000);
        QCOMPARE(configuration.flushMaxRetries, 5);
        QCOMPARE(configuration.minTimeBetweenSessionsMillis, 300000);
        QCOMPARE(configuration.logLevel, 2);
        QVERIFY(configuration.trackSessions && !configuration.trackAppLifecycles
            && !configuration.trackScreenViews);
        QVERIFY(configuration.instanceName.isEmpty() && !configuration.optOut);
    }

    // Without a server it may use, a well-formed key or with opt-out, nothing is kept and nothing sent.
    void staysOffWithoutAUsableConfiguration_data()
    {
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("server"); // "local" is the test server
        QTest::addColumn<bool>("optOut");
        QTest::newRow("no server") << key << "" << false;
        QTest::newRow("no key") << ""
                                << "local" << false;
        QTest::newRow("key in capitals") << key.toUpper() << "local" << false;
        QTest::newRow("short key") << key.left(31) << "local" << false;
        // The local server's plain http address is accepted in other tests, so what this row
        // refuses is plain http to a host other than the loopback one.
        QTest::newRow("plain http to another host") << key << "http://collect.example/batch" << false;
        QTest::newRow("not a web address") << key << "ftp://127.0.0.1/batch" << false;
        QTest::newRow("opted out") << key << "local" << true;
    }

    void staysOffWithoutAUsableConfiguration()
    {
        QFETCH(QString, apiKey);
        QFETCH(QString, server);
        QFETCH(bool, optOut);
        Configuration configuration;
        configuration.apiKey = apiKey;
        configuration.serverUrl = server == "local" ? m_server->url() : QUrl(server);
        configuration.optOut = optOut;
        // Silences the client's logging for these rows.
        configuration.logLevel = analytics::off;
        AnalyticsClient client(configuration);
        // Background, a pause longer than the session gap, foreground, an explicit flush and three
        // intervals together give the client every chance to queue, schedule or send.
        client.applicationDidEnterBackground();
        (*m_clock)->advance(sessionGap + 1);
        client.applicationDidBecomeActive();
        client.flush();
        (*m_clock)->advance(interval * 3);
        QVERIFY(!client.isEnabled());
        QVERIFY(client.queuedEvents().isEmpty());
        QVERIFY(!client.isUploading());
        // No timer is left in the fake scheduler, so a disabled client never scheduled a flush.
        QCOMPARE((*m_clock)->pendingCount(), 0);
        QTest::qWait(0);
        QVERIFY(m_server->requests().isEmpty());
        // A disabled client does not create the stored device id either.
        QVERIFY(!SettingsStore::shared().contains("analyticsDeviceId"));
    }

    void sessionsStartOnlyAfterTheMinimumPause()
    {
        Configuration quiet = configuration();
        quiet.flushIntervalMillis = 3600 * 1000; // keep everything queued for this test
        AnalyticsClient client(quiet);
        // Construction alone queues the first session_start.
        QCOMPARE(eventTypes(client.queuedEvents()), QStringList({ "session_start" }));
        const qint64 first = client.sessionId();

        client.applicationDidEnterBackground();
        (*m_clock)->advance(sessionGap); // exactly the minimum: still the same session
        client.applicationDidBecomeActive();
        // A pause of exactly 300 s keeps the session, so the gap has to be strictly exceeded.
        QCOMPARE(client.sessionId(), first);
        QCOMPARE(client.queuedEvents().size(), 1);

        client.applicationDidEnterBackground();
        // The session id equals the session's start time in milliseconds on the fake clock, so
        // leaving 300 s later puts the session end at first + 300000.
        const qint64 leftAt = first + qint64(sessionGap * 1000);
        (*m_clock)->advance(sessionGap + 1);
        client.applicationDidBecomeActive();
        QCOMPARE(eventTypes(client.queuedEvents()),
            QStringList({ "session_start", "session_end", "session_start" }));
        const QJsonObject end = client.queuedEvents().at(1);
        QCOMPARE(end.value("session_id").toInteger(), first);
        QCOMPARE(end.value("time").toInteger(), leftAt);
        // The new session's id is its start time: leftAt + 301000 ms.
        QCOMPARE(client.sessionId(), leftAt + qint64((sessionGap + 1) * 1000));
        QCOMPARE(client.queuedEvents().at(2).value("session_id").toInteger(), client.sessionId());
    }

    void batchesArePostedAsJsonOnTheInterval()
    {
        AnalyticsClient client(configuration());
        QSignalSpy finished(&client, &AnalyticsClient::uploadFinished);
        // At 29 s no flush has fired yet; the 30th second triggers the first upload.
        advanceAndSettle(client, interval - 1);
        QVERIFY(m_server->requests().isEmpty());

        advanceAndSettle(client, 1);
        QCOMPARE(m_server->requests().size(), 1);
        const auto &request = m_server->requests().first();
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.path, "/batch");
        QCOMPARE(request.contentType, "application/json");
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value("api_key").toString(), key);
        const QJsonArray events = body.value("events").toArray();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).toObject().value("event_type").toString(), "session_start");
        // The device id sent is the one the client stored under analyticsDeviceId.
        QCOMPARE(events.at(0).toObject().value("device_id").toString(),
            SettingsStore::shared().stringValue("analyticsDeviceId"));
        QCOMPARE(finished.size(), 1);
        // The first argument of uploadFinished carries the success flag.
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(client.queuedEvents().isEmpty());

        advanceAndSettle(client, interval * 2); // nothing queued, nothing sent
        QCOMPARE(m_server->requests().size(), 1);
    }

    void aFullQueueGoesOutAtOnceInBatchesOfThirty()
    {
        Configuration slow = configuration();
        slow.flushIntervalMillis = 24 * 3600 * 1000; // longer than the whole test
        AnalyticsClient client(slow);
        // Each return after a long pause closes a session and opens one: two events.
        for (int i = 0; i < 15; ++i) {
            client.applicationDidEnterBackground();
            (*m_clock)->advance(sessionGap + 1);
            client.applicationDidBecomeActive();
        }
        // Fifteen returns queue 1 + 30 = 31 events. Reaching 30 starts an upload without the
        // day-long interval timer ever firing, so exactly one request arrives.
        QTRY_COMPARE(m_server->requests().size(), 1);
        QTRY_VERIFY(!client.isUploading());
        const QJsonObject body = QJsonDocument::fromJson(m_server->requests().first().body).object();
        // One batch holds at most flushQueueSize events, here 30.
        QCOMPARE(body.value("events").toArray().size(), 30);
        QCOMPARE(client.queuedEvents().size(), 1); // the 31st waits for the next flush
    }

    void aFailingServerIsRetriedFiveTimesThenTheBatchIsDropped_data()
    {
        QTest::addColumn<bool>("refuseConnections");
        QTest::newRow("server error") << false;
        QTest::newRow("nobody listening") << true;
    }

    void aFailingServerIsRetriedFiveTimesThenTheBatchIsDropped()
    {
        QFETCH(bool, refuseConnections);
        Configuration failing = configuration();
        if (refuseConnections) {
            // A port that was just free: connections to it are refused.
            QTcpServer probe;
            // The probe stops listening when this block ends, leaving the port without a listener.
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            failing.serverUrl = QUrl(QString("http://127.0.0.1:%1/batch").arg(probe.serverPort()));
        }
        // Matters only for the server-error row; in the refused row this server is never reached.
        m_server->answerWith(500);
        QStringList logged;
        AnalyticsClient client(failing);
        client.setLogSink([&](int, const QString &line) { logged.append(line); });
        QSignalSpy finished(&client, &AnalyticsClient::uploadFinished);

        // Each interval brings one attempt. Attempts 1 to 5 fail and keep the session_start
        // queued; the sixth attempt, the fifth retry, fails and the event is dropped.
        for (int attempt = 1; attempt <= 6; ++attempt) {
            advanceAndSettle(client, interval);
            QCOMPARE(finished.size(), attempt);
            QCOMPARE(finished.last().first().toBool(), false);
            QCOMPARE(client.queuedEvents().size(), attempt < 6 ? 1 : 0);
        }
        if (!refuseConnections)
            QCOMPARE(m_server->requests().size(), 6); // the first try and five retries
        // Three more intervals with an empty queue send nothing, so the count of finished uploads
        // stays at 6.
        advanceAndSettle(client, interval * 3);
        QCOMPARE(finished.size(), 6);
        // The last log line reports the drop and its event count.
        QVERIFY(logged.last().contains("dropped 1 events"));
        for (const QString &line : logged)
            QVERIFY2(!line.contains(key), "the key must never be logged");

        // The client goes on working once the server is back.
        m_server->answerWith(200);
        client.applicationDidEnterBackground();
        (*m_clock)->advance(sessionGap + 1);
        client.applicationDidBecomeActive();
        // Only the new session_end and session_start are queued, so the dropped event is not put
        // back.
        QCOMPARE(client.queuedEvents().size(), 2);
    }
};

QTEST_MAIN(AnalyticsClientTest)
#include "tst_analyticsclient.moc"
