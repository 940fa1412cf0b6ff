/*
 * Runs the game service over a WebSocketLink, made on the first open, whose opened, text, pong and
 * closed signals feed the base class's link hooks. Opening can be held back until releaseLink.
 * While a link is up, a repeating keep-alive pings the server and aborts the link once nothing has
 * been heard for the deadline; that abort comes back through closed as linkLost. The server
 * address and player name come from settings, else the environment, else a fixed fallback.
 */
#include "platform/gameservice/WebSocketGameService.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/gameservice/WebSocketLink.h"

#include <utility>

namespace gameservice {
namespace {

// Given to WebSocketLink as the largest message it takes; a larger one makes the link close itself
// with the message-too-big code.
constexpr quint64 maxIncomingBytes = 64 * 1024;

bool usable(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("ws") || url.scheme() == QLatin1String("wss"))
        && !url.host().isEmpty();
}

} // namespace

WebSocketGameService::WebSocketGameService(const QUrl &url, const QString &playerName, QObject *parent)
    : ProtocolGameService(playerName, parent)
    , m_url(url)
{ }

WebSocketGameService::~WebSocketGameService()
{
    // Disconnected first, so the closed signal raised by shutDown's abort no longer reaches this
    // object while it is being destroyed.
    if (m_link)
        m_link->disconnect(this);
    shutDown();
}

WebSocketLink &WebSocketGameService::link()
{
    if (m_link)
        return *m_link;
    m_link = std::make_unique<WebSocketLink>(maxIncomingBytes);
    connect(m_link.get(), &WebSocketLink::opened, this, [this] {
        m_linkUp = true;
        m_lastHeard = Scheduler::shared().now();
        // Each new link restarts the keep-alive, and m_lastHeard starts from now, so silence on an
        // earlier link never counts against this one.
        Scheduler::shared().cancel(m_keepAliveTask);
        m_keepAliveTask = Scheduler::shared().every(m_interval, this, [this] { keepAlive(); });
        linkOpened();
    });
    connect(m_link.get(), &WebSocketLink::textReceived, this, [this](const QString &message) {
        m_lastHeard = Scheduler::shared().now();
        linkReceived(message.toStdString());
    });
    connect(m_link.get(), &WebSocketLink::pongReceived, this,
        [this] { m_lastHeard = Scheduler::shared().now(); });
    // A failed attempt and a dropped link both end here.
    connect(m_link.get(), &WebSocketLink::closed, this, [this] {
        m_linkUp = false;
        Scheduler::shared().cancel(m_keepAliveTask);
        linkLost(m_link->errorString());
    });
    return *m_link;
}

QUrl WebSocketGameService::defaultUrl()
{
    return QUrl(QStringLiteral("ws://127.0.0.1:47631"));
}

QUrl WebSocketGameService::configuredUrl()
{
    const QUrl fromSettings(SettingsStore::shared().stringValue(settingskeys::gameServiceUrl).trimmed());
    if (usable(fromSettings))
        return fromSettings;
    const QUrl fromEnvironment(qEnvironmentVariable("VELLMOOR_GAME_SERVICE_URL").trimmed());
    if (usable(fromEnvironment))
        return fromEnvironment;
    return defaultUrl();
}

QString WebSocketGameService::configuredPlayerName()
{
    const QString fromSettings = SettingsStore::shared().stringValue(settingskeys::playerName).trimmed();
    if (!fromSettings.isEmpty())
        return fromSettings;
    for (const char *variable : { "USER", "USERNAME", "LOGNAME" }) {
        const QString user = qEnvironmentVariable(variable).trimmed();
        if (!user.isEmpty())
            return user;
    }
    return QStringLiteral("Player");
}

WebSocketGameService *WebSocketGameService::installShared(QObject *parent)
{
    auto *service = new WebSocketGameService(configuredUrl(), configuredPlayerName(), parent);
    GameService::setShared(service);
    // The shared service is cleared only if it is still this one, so a service installed later is
    // left in place.
    QObject::connect(service, &QObject::destroyed, [service] {
        if (GameService::shared() == service)
            GameService::setShared(nullptr);
    });
    return service;
}

void WebSocketGameService::setKeepAlive(double interval, double deadline)
{
    m_interval = interval;
    m_deadline = deadline;
}

void WebSocketGameService::holdLink()
{
    m_held = true;
}

void WebSocketGameService::releaseLink()
{
    m_held = false;
    // std::exchange reads and clears the pending request together: a second release opens nothing,
    // and so does a release with no request waiting.
    if (std::exchange(m_openWanted, false))
        startLink();
}

void WebSocketGameService::dropConnection()
{
    if (m_link)
        m_link->abort();
}

void WebSocketGameService::openLink()
{
    if (m_held) {
        m_openWanted = true;
        return;
    }
    startLink();
}

void WebSocketGameService::startLink()
{
    // Called before the open, so the sign-in deadline counts from the start of this attempt.
    linkConnecting();
    link().open(m_url);
}

void WebSocketGameService::sendOnLink(const std::string &text)
{
    // Text sent before opened or after closed is dropped.
    if (m_linkUp && m_link)
        m_link->sendText(QString::fromStdString(text));
}

void WebSocketGameService::closeLink()
{
    Scheduler::shared().cancel(m_keepAliveTask);
    m_linkUp = false;
    m_openWanted = false;
    if (m_link)
        m_link->abort(); // the service is already closed, so the state change reports nothing
}

QString WebSocketGameService::unreachableDescription(const QString &why) const
{
    return QStringLiteral("Cannot reach the game service at %1: %2").arg(m_url.toString(), why);
}

// The server pings too, but a client cannot see those pings; its own pings tell it when a link
// has silently died (a sleeping laptop, a pulled cable).
void WebSocketGameService::keepAlive()
{
    if (!m_linkUp || !m_link)
        return;
    // With the default interval 2 and deadline 6, a link last heard at 0 is pinged at 2, 4 and 6,
    // and aborted at 8 unless a pong or a message arrives first.
    if (Scheduler::shared().now() - m_lastHeard > m_deadline) {
        m_link->abort();
        return;
    }
    m_link->ping();
}

} // namespace gameservice
