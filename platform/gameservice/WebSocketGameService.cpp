#include "platform/gameservice/WebSocketGameService.h"

#include "platform/SettingsStore.h"

#include <QWebSocket>

#include <utility>

namespace gameservice {
namespace {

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
    if (m_socket)
        m_socket->disconnect(this);
    shutDown();
}

QWebSocket &WebSocketGameService::socket()
{
    if (m_socket)
        return *m_socket;
    m_socket = std::make_unique<QWebSocket>();
    m_socket->setMaxAllowedIncomingMessageSize(maxIncomingBytes);
    m_socket->setMaxAllowedIncomingFrameSize(maxIncomingBytes);
    connect(m_socket.get(), &QWebSocket::connected, this, [this] {
        m_linkUp = true;
        m_lastHeard = Scheduler::shared().now();
        Scheduler::shared().cancel(m_keepAliveTask);
        m_keepAliveTask = Scheduler::shared().every(m_interval, this, [this] { keepAlive(); });
        linkOpened();
    });
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, [this](const QString &message) {
        m_lastHeard = Scheduler::shared().now();
        linkReceived(message.toStdString());
    });
    connect(m_socket.get(), &QWebSocket::pong, this, [this] { m_lastHeard = Scheduler::shared().now(); });
    // A failed attempt and a dropped link both end here.
    connect(m_socket.get(), &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state != QAbstractSocket::UnconnectedState)
            return;
        m_linkUp = false;
        Scheduler::shared().cancel(m_keepAliveTask);
        linkLost(m_socket->errorString());
    });
    return *m_socket;
}

QUrl WebSocketGameService::defaultUrl()
{
    return QUrl(QStringLiteral("ws://127.0.0.1:47631"));
}

QUrl WebSocketGameService::configuredUrl()
{
    const QUrl fromSettings(SettingsStore::shared().stringValue(QStringLiteral("gameServiceUrl")).trimmed());
    if (usable(fromSettings))
        return fromSettings;
    const QUrl fromEnvironment(qEnvironmentVariable("VELLMOOR_GAME_SERVICE_URL").trimmed());
    if (usable(fromEnvironment))
        return fromEnvironment;
    return defaultUrl();
}

QString WebSocketGameService::configuredPlayerName()
{
    const QString fromSettings = SettingsStore::shared().stringValue(QStringLiteral("playerName")).trimmed();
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
    if (std::exchange(m_openWanted, false))
        socket().open(m_url);
}

void WebSocketGameService::dropConnection()
{
    if (m_socket)
        m_socket->abort();
}

void WebSocketGameService::openLink()
{
    if (m_held) {
        m_openWanted = true;
        return;
    }
    socket().open(m_url);
}

void WebSocketGameService::sendOnLink(const std::string &text)
{
    if (m_linkUp && m_socket)
        m_socket->sendTextMessage(QString::fromStdString(text));
}

void WebSocketGameService::closeLink()
{
    Scheduler::shared().cancel(m_keepAliveTask);
    m_linkUp = false;
    m_openWanted = false;
    if (m_socket)
        m_socket->abort(); // the service is already closed, so the state change reports nothing
}

QString WebSocketGameService::unreachableDescription(const QString &why) const
{
    return QStringLiteral("Cannot reach the game service at %1: %2").arg(m_url.toString(), why);
}

// The server pings too, but a client cannot see those pings; its own pings tell it when a link
// has silently died (a sleeping laptop, a pulled cable).
void WebSocketGameService::keepAlive()
{
    if (!m_linkUp || !m_socket)
        return;
    if (Scheduler::shared().now() - m_lastHeard > m_deadline) {
        m_socket->abort();
        return;
    }
    m_socket->ping();
}

} // namespace gameservice
