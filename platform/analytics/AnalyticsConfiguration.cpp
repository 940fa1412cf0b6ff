/*
 * Builds the analytics configuration from stored settings, falling back to environment variables,
 * and checks its key and server. A stored value wins unless it is empty after trimming. The
 * endpoint is parsed strictly, so a malformed one is not repaired.
 */
#include "platform/analytics/AnalyticsConfiguration.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace analytics {
namespace {

QString settingOrEnvironment(const QString &key, const char *variable)
{
    const QString stored = SettingsStore::shared().stringValue(key).trimmed();
    return stored.isEmpty() ? qEnvironmentVariable(variable).trimmed() : stored;
}

bool isThisMachine(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

Configuration Configuration::fromSettings()
{
    Configuration configuration;
    configuration.apiKey = settingOrEnvironment(settingskeys::analyticsApiKey, "VELLMOOR_ANALYTICS_API_KEY");
    const QString endpoint
        = settingOrEnvironment(settingskeys::analyticsEndpoint, "VELLMOOR_ANALYTICS_ENDPOINT");
    if (!endpoint.isEmpty())
        configuration.serverUrl = QUrl(endpoint, QUrl::StrictMode);
    return configuration;
}

bool Configuration::hasWellFormedKey() const
{
    // Uppercase hexadecimal digits fail.
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{32}$"));
    return pattern.match(apiKey).hasMatch();
}

bool Configuration::hasAcceptableServer() const
{
    if (!serverUrl.isValid() || serverUrl.host().isEmpty())
        return false;
    if (serverUrl.scheme() == QLatin1String("https"))
        return true;
    return serverUrl.scheme() == QLatin1String("http") && isThisMachine(serverUrl.host());
}

} // namespace analytics
