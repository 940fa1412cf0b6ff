#pragma once

#include "platform/gameservice/ProtocolGameService.h"

#include <QUrl>

#include <memory>

namespace gameservice {

class WebSocketLink;

// The game service over a WebSocket to our server (`vellmoor-server`).
class WebSocketGameService final : public ProtocolGameService
{
    Q_OBJECT

public:
    WebSocketGameService(const QUrl &url, const QString &playerName, QObject *parent = nullptr);
    ~WebSocketGameService() override;

    // The server's address: the setting "gameServiceUrl", else the environment variable
    // VELLMOOR_GAME_SERVICE_URL, else `defaultUrl` (a server on this machine). Addresses that are
    // not ws:// or wss:// URLs with a host are ignored.
    static QUrl configuredUrl();
    static QUrl defaultUrl();
    // The setting "playerName", else the name of the user running the application.
    static QString configuredPlayerName();
    // Makes the application's service from the settings and installs it as the shared one.
    static WebSocketGameService *installShared(QObject *parent);

    QUrl url() const { return m_url; }
    // A link is given up when nothing arrives for `deadline` seconds; pings go out every `interval`.
    void setKeepAlive(double interval, double deadline);
    // Drops the connection at once, as a lost network would (tests).
    void dropConnection();

    // While held, a link the service asks for waits; releasing opens it. The application holds the
    // link until its first frame is on screen, which should not wait for a connection.
    void holdLink();
    void releaseLink();

protected:
    void openLink() override;
    void sendOnLink(const std::string &text) override;
    void closeLink() override;
    QString unreachableDescription(const QString &why) const override;

private:
    void keepAlive();
    void startLink();
    // The link, made on first use.
    WebSocketLink &link();

    QUrl m_url;
    std::unique_ptr<WebSocketLink> m_link;
    bool m_linkUp = false;
    bool m_held = false;
    bool m_openWanted = false;
    double m_interval = 2.0;
    double m_deadline = 6.0;
    double m_lastHeard = 0;
    Scheduler::TaskId m_keepAliveTask = 0;
};

} // namespace gameservice
