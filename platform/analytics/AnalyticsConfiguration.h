#pragma once

#include <QString>
#include <QUrl>

namespace analytics {

// How verbose the client's own console logger is: 0 silent, 1 errors, 2 warnings too, 3 information
// too, 4 everything.
enum LogLevel { off = 0, errors = 1, warnings = 2, information = 3, debug = 4 };

struct Configuration
{
    // The service's key, 32 lowercase hexadecimal digits. Never logged.
    QString apiKey;
    // Where batches are posted; empty means the client keeps and sends nothing.
    QUrl serverUrl;
    int flushQueueSize = 30;
    int flushIntervalMillis = 30000;
    int flushMaxRetries = 5;
    qint64 minTimeBetweenSessionsMillis = 300000;
    int logLevel = warnings;
    bool trackSessions = true;
    bool trackAppLifecycles = false;
    bool trackScreenViews = false;
    QString instanceName; // empty: the default instance
    bool optOut = false;

    // The application's configuration: the key from the setting "analyticsApiKey" (or the environment
    // variable VELLMOOR_ANALYTICS_API_KEY), the endpoint from "analyticsEndpoint" (or
    // VELLMOOR_ANALYTICS_ENDPOINT); a stored setting wins over the environment.
    static Configuration fromSettings();

    bool hasWellFormedKey() const;
    // Https anywhere; plain http only to this machine, so the key never crosses a network in clear.
    bool hasAcceptableServer() const;
};

} // namespace analytics
