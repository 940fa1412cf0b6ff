#pragma once

#include "platform/gameservice/Mailbox.h"
#include "platform/gameservice/ProtocolGameService.h"

#include "server/core/Router.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace gameservice {

class InProcessGameService;

// Joins several game services inside one process, with no network: the server's own router runs
// here, and messages go through the shared scheduler on later turns of the main thread, so
// matches, invitations, data and disconnects behave as with the real server, and a fake clock
// drives them in tests. Make the hub after installing a fake clock.
class InProcessHub : public QObject
{
    Q_OBJECT

public:
    explicit InProcessHub(const protocol::Limits &limits = {}, QObject *parent = nullptr);
    ~InProcessHub() override;

    const server::Router &router() const { return m_router; }
    // Cuts a service off as a lost network would; it reconnects later like a real client.
    void cut(InProcessGameService *service);
    // Holds everything between `service` and the hub for `seconds` each way, as a distant network
    // would; order is kept. Applies to what is sent from now on.
    void setDelay(InProcessGameService *service, double seconds);

private:
    friend class InProcessGameService;
    struct Link;

    void open(InProcessGameService *service);
    void fromClient(InProcessGameService *service, std::string text);
    void close(InProcessGameService *service);
    void retire(Link *link);
    double now() const;
    // Runs `job` after the delay of `service`'s link, or at once when it has none.
    void afterDelay(const InProcessGameService *service, std::function<void()> job);

    server::Router m_router;
    std::map<InProcessGameService *, std::unique_ptr<Link>> m_links;
    std::vector<std::unique_ptr<Link>> m_retired;
    std::map<const InProcessGameService *, double> m_delays;
    Mailbox m_mailbox { this };
};

// A game service connected to an `InProcessHub`.
class InProcessGameService final : public ProtocolGameService
{
    Q_OBJECT

public:
    InProcessGameService(InProcessHub *hub, const QString &playerName, QObject *parent = nullptr);
    ~InProcessGameService() override;

protected:
    void openLink() override;
    void sendOnLink(const std::string &text) override;
    void closeLink() override;
    QString unreachableDescription(const QString &why) const override { return why; }

private:
    friend class InProcessHub;
    void fromHub(std::string text);
    void hubClosed(const QString &why);
    void hubOpened();

    QPointer<InProcessHub> m_hub;
    Mailbox m_inbox { this };
};

} // namespace gameservice
