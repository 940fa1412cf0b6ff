/*
 * Records sessions as events and uploads them in batches. Only a fully usable configuration turns
 * the client on, starts a periodic flush and opens the first session. Events go through enqueue
 * onto a queue; its first m_batchSize entries are the batch the running upload carries. flush
 * sends that head, and uploadFinishedWith removes it on delivery or after too many failures. At
 * most one upload runs at a time, and a non-null m_upload marks it.
 */
#include "platform/analytics/AnalyticsClient.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSysInfo>
#include <QUuid>

#include <cstdio>

namespace analytics {
namespace {

constexpr int uploadTimeoutMillis = 15000;

// Created on the first enabled launch and stored at once, so later launches reuse it; a stored
// value cleared to empty gets a new identifier.
QString deviceId()
{
    // One anonymous identifier per installation, so sessions of one device can be told apart.
    const QString key = settingskeys::analyticsDeviceId;
    QString id = SettingsStore::shared().stringValue(key);
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        SettingsStore::shared().setString(key, id);
    }
    return id;
}

} // namespace

AnalyticsClient::AnalyticsClient(Configuration configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(std::move(configuration))
    , m_wallClockAtStart(QDateTime::currentMSecsSinceEpoch())
    , m_schedulerAtStart(Scheduler::shared().now())
{
    if (m_configuration.serverUrl.isEmpty()) {
        log(information, QStringLiteral("no analytics server is configured; nothing is recorded"));
        return;
    }
    if (!m_configuration.hasAcceptableServer()) {
        log(warnings, QStringLiteral("the analytics server must use https; nothing is recorded"));
        return;
    }
    if (!m_configuration.hasWellFormedKey()) {
        log(warnings, QStringLiteral("the analytics key is missing or malformed; nothing is recorded"));
        return;
    }
    if (m_configuration.optOut)
        return;

    m_enabled = true;
    m_deviceId = deviceId();
    m_network = new QNetworkAccessManager(this);
    // The interval is divided by 1000.0, so the default 30000 ms is passed as 30.0.
    m_flushTask
        = Scheduler::shared().every(m_configuration.flushIntervalMillis / 1000.0, this, [this] { flush(); });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationDidBecomeActive();
            else if (state == Qt::ApplicationInactive || state == Qt::ApplicationSuspended)
                applicationDidEnterBackground();
        });
    }
    // The client is made while the application launches, which opens the first session.
    applicationDidBecomeActive();
}

AnalyticsClient::~AnalyticsClient()
{
    // The flush task calls back into this object, so it is cancelled first. A running reply is
    // disconnected before abort, so its finished signal never reaches a half-destroyed client.
    Scheduler::shared().cancel(m_flushTask);
    if (m_upload) {
        m_upload->disconnect(this);
        m_upload->abort();
    }
}

void AnalyticsClient::setLogSink(LogSink sink)
{
    m_logSink = std::move(sink);
}

qint64 AnalyticsClient::nowMillis() const
{
    // Scheduler time elapsed since construction is added to the wall clock read at construction:
    // 2.5 later gives start + 2500 ms.
    const double elapsed = Scheduler::shared().now() - m_schedulerAtStart;
    return m_wallClockAtStart + static_cast<qint64>(elapsed * 1000.0);
}

void AnalyticsClient::applicationDidBecomeActive()
{
    if (!m_enabled || !m_configuration.trackSessions)
        return;
    startNewSessionIfDue();
}

void AnalyticsClient::applicationDidEnterBackground()
{
    if (!m_enabled || !m_configuration.trackSessions)
        return;
    // The pause that decides whether the next activation is a new session starts now.
    m_inForeground = false;
    m_lastEventTime = nowMillis();
}

void AnalyticsClient::startNewSessionIfDue()
{
    if (m_inForeground)
        return;
    m_inForeground = true;
    const qint64 now = nowMillis();
    const bool inSession = m_sessionId >= 0;
    // With the default 300000 ms, a return after 4 minutes only moves m_lastEventTime. A return
    // after 6 minutes ends the old session at the moment the app left the foreground and starts a
    // new one.
    if (inSession && now - m_lastEventTime <= m_configuration.minTimeBetweenSessionsMillis) {
        m_lastEventTime = now;
        return;
    }
    // Enqueued before m_sessionId changes, so session_end carries the old session's id.
    if (inSession)
        enqueue(QStringLiteral("session_end"), m_lastEventTime);
    m_sessionId = now;
    m_lastEventTime = now;
    enqueue(QStringLiteral("session_start"), now);
}

void AnalyticsClient::enqueue(const QString &eventType, qint64 time)
{
    QJsonObject event;
    event.insert(QStringLiteral("event_type"), eventType);
    event.insert(QStringLiteral("time"), time);
    event.insert(QStringLiteral("session_id"), m_sessionId);
    event.insert(QStringLiteral("device_id"), m_deviceId);
    event.insert(QStringLiteral("insert_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    event.insert(QStringLiteral("platform"), QSysInfo::productType());
    event.insert(QStringLiteral("os_version"), QSysInfo::productVersion());
    event.insert(QStringLiteral("app_version"), QCoreApplication::applicationVersion());
    m_queue.append(event);
    // Drop the oldest waiting events, never the batch that is on its way.
    while (m_queue.size() > maxQueuedEvents && m_queue.size() > m_batchSize) {
        m_queue.removeAt(m_batchSize);
        log(warnings, QStringLiteral("analytics queue is full; dropped the oldest event"));
    }
    // Only events outside the running batch count; flush returns at once while an upload runs.
    if (m_queue.size() - m_batchSize >= m_configuration.flushQueueSize)
        flush();
}

void AnalyticsClient::flush()
{
    if (!m_enabled || m_upload || m_queue.isEmpty())
        return;
    // The batch holds at most flushQueueSize events and at least 1, even for a zero setting: with
    // 45 queued and the default 30, it sends 30.
    m_batchSize = std::min<int>(m_queue.size(), std::max(1, m_configuration.flushQueueSize));
    QJsonArray events;
    for (int i = 0; i < m_batchSize; ++i)
        events.append(m_queue.at(i));
    QJsonObject body;
    body.insert(QStringLiteral("api_key"), m_configuration.apiKey);
    body.insert(QStringLiteral("events"), events);

    QNetworkRequest request(m_configuration.serverUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(uploadTimeoutMillis);
    // Redirects are not followed, so a 3xx answer counts as a failed upload.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_upload = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    log(debug, QStringLiteral("uploading %1 analytics events").arg(m_batchSize));
    connect(m_upload, &QNetworkReply::finished, this, [this] {
        // m_upload is cleared first so uploadFinishedWith can start the next flush; deleteLater
        // keeps the reply readable for the rest of the lambda.
        QNetworkReply *reply = m_upload;
        m_upload = nullptr;
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
            uploadFinishedWith(true, {});
        else if (reply->error() != QNetworkReply::NoError)
            // The error's name, not its text: the text repeats the whole address.
            uploadFinishedWith(false,
                QString::fromLatin1(
                    QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())));
        else
            uploadFinishedWith(false, QStringLiteral("HTTP status %1").arg(status));
    });
}

void AnalyticsClient::uploadFinishedWith(bool delivered, const QString &problem)
{
    if (delivered) {
        // Events queued during the upload sit behind the batch, so this erases exactly the sent
        // ones.
        m_queue.erase(m_queue.begin(), m_queue.begin() + m_batchSize);
        m_failedAttempts = 0;
    } else if (++m_failedAttempts > m_configuration.flushMaxRetries) {
        log(warnings,
            QStringLiteral("analytics upload failed (%1); dropped %2 events after %3 retries")
                .arg(problem)
                .arg(m_batchSize)
                .arg(m_configuration.flushMaxRetries));
        m_queue.erase(m_queue.begin(), m_queue.begin() + m_batchSize);
        m_failedAttempts = 0;
    } else {
        log(warnings, QStringLiteral("analytics upload failed (%1); will retry").arg(problem));
    }
    m_batchSize = 0;
    emit uploadFinished(delivered);
    // A full queue goes out at once; a failed batch waits for the next interval.
    if (delivered && m_queue.size() >= m_configuration.flushQueueSize)
        flush();
}

void AnalyticsClient::log(int level, const QString &line) const
{
    // A line passes when its level is above off and at most logLevel: with warnings, errors and
    // warnings print, while information and debug do not.
    if (level > m_configuration.logLevel || level <= off)
        return;
    if (m_logSink) {
        m_logSink(level, line);
        return;
    }
    const QByteArray bytes = (QStringLiteral("[analytics] ") + line).toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

} // namespace analytics
