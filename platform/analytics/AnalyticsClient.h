#pragma once

#include "platform/Scheduler.h"
#include "platform/analytics/AnalyticsConfiguration.h"

#include <QJsonObject>
#include <QList>
#include <QObject>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace analytics {

// The product-analytics client. It records sessions on its own (a session starts when the
// application becomes active after more than the configured pause) and sends nothing else. Events
// wait in a queue and go out in batches, as JSON posted to the configured server, when the queue
// holds `flushQueueSize` events or every `flushIntervalMillis`; a failed batch is tried again at the
// next flush, at most `flushMaxRetries` times, and then dropped. Uploads never block: the network
// answer arrives later on the main thread. Without a usable server, key or with opt-out the client
// is off: it keeps nothing and sends nothing.
class AnalyticsClient : public QObject
{
    Q_OBJECT

public:
    using LogSink = std::function<void(int level, const QString &line)>;

    // At most this many events wait; beyond it the oldest go, so a long time offline stays small.
    static constexpr int maxQueuedEvents = 1000;

    explicit AnalyticsClient(Configuration configuration, QObject *parent = nullptr);
    ~AnalyticsClient() override;

    bool isEnabled() const { return m_enabled; }
    const Configuration &configuration() const { return m_configuration; }

    // The application's life cycle, which the client follows for session tracking (it also follows
    // the Qt application's state by itself when there is one).
    void applicationDidBecomeActive();
    void applicationDidEnterBackground();

    // Sends what is queued now (one batch at a time).
    void flush();

    qint64 sessionId() const { return m_sessionId; }
    const QList<QJsonObject> &queuedEvents() const { return m_queue; }
    bool isUploading() const { return m_upload != nullptr; }

    // Where the client's console logger writes; standard error by default.
    void setLogSink(LogSink sink);

signals:
    // After each upload attempt; `delivered` is false when it failed (tests and diagnostics).
    void uploadFinished(bool delivered);

private:
    qint64 nowMillis() const;
    void startNewSessionIfDue();
    void enqueue(const QString &eventType, qint64 time);
    void uploadFinishedWith(bool delivered, const QString &problem);
    void log(int level, const QString &line) const;

    Configuration m_configuration;
    bool m_enabled = false;
    QString m_deviceId;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_upload = nullptr;
    QList<QJsonObject> m_queue;
    int m_batchSize = 0; // the events at the head of the queue that the running upload carries
    int m_failedAttempts = 0;
    bool m_inForeground = false;
    qint64 m_sessionId = -1;
    qint64 m_lastEventTime = -1;
    qint64 m_wallClockAtStart = 0;
    double m_schedulerAtStart = 0;
    Scheduler::TaskId m_flushTask = 0;
    LogSink m_logSink;
};

} // namespace analytics
