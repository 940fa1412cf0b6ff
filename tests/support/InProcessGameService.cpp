/*
 * Carries text between InProcessGameService objects and one server::Router inside the process, on
 * later turns of the main thread. Each open posts a job on the hub's mailbox that makes a Link,
 * registers it with the router and tells the service it is open. Client text first waits out any
 * per-service delay, then reaches the router on a mailbox turn. The router answers through
 * Link::sendText, which waits the same way and lands in the service's own inbox, so neither side
 * runs inside the other's call. A link leaves m_links through close, which tells the router, or
 * when the router calls Link::close, which parks it in m_retired until a later turn.
 */
#include "support/InProcessGameService.h"

#include "platform/Scheduler.h"

#include <vector>

namespace gameservice {

namespace {
// Seconds of scheduler time between router ticks.
constexpr double tickInterval = 0.5;
}

// The hub's side of one service's connection.
struct InProcessHub::Link final : server::Peer
{
    InProcessHub *hub = nullptr;
    QPointer<InProcessGameService> service;
    server::SessionId id = 0;

    void sendText(const std::string &text) override
    {
        // The QPointer is copied into the job, so a service destroyed while a delayed message
        // waits drops the message.
        hub->afterDelay(service, [service = service, text] {
            if (service)
                service->fromHub(text);
        });
    }
    std::size_t pendingBytes() const override { return 0; }
    void ping() override
    {
        // Answers the router's ping as a client would, on a later mailbox turn rather than inside
        // the router's call.
        hub->m_mailbox.post([hub = hub, id = id] { hub->m_router.receivePong(id, hub->now()); });
    }
    void close(server::CloseCode, const std::string &reason) override
    {
        // The router has forgotten this link; it is destroyed on a later turn, not inside this call.
        hub->retire(this);
        if (service)
            service->hubClosed(QString::fromStdString(reason));
    }
};

InProcessHub::InProcessHub(const protocol::Limits &limits, QObject *parent)
    : QObject(parent)
    , m_router(limits)
{
    Scheduler::shared().every(tickInterval, this, [this] { m_router.tick(now()); });
}

InProcessHub::~InProcessHub()
{
    // Services still linked are told through their own inboxes, so they see a lost link and not
    // silence.
    for (auto &[service, link] : m_links) {
        if (link->service)
            link->service->hubClosed(QStringLiteral("The game service was closed."));
    }
}

double InProcessHub::now() const
{
    return Scheduler::shared().now();
}

void InProcessHub::open(InProcessGameService *service)
{
    // The QPointer skips a service destroyed before this turn comes.
    m_mailbox.post([this, service = QPointer(service)] {
        if (!service)
            return;
        auto link = std::make_unique<Link>();
        link->hub = this;
        link->service = service;
        // The reference keeps the Link reachable after `link` is emptied by the move; the Link
        // itself stays where it is.
        Link &added = *link;
        m_links[service] = std::move(link);
        added.id = m_router.connect(added, now());
        // An id of 0 means the router refused the connection, and the service is not told it is
        // open.
        if (added.id != 0)
            service->hubOpened();
    });
}

void InProcessHub::fromClient(InProcessGameService *service, std::string text)
{
    // Two hops, the delay first and then a mailbox turn; text from a service closed meanwhile
    // finds no entry in m_links and is dropped.
    afterDelay(service, [this, service, text = std::move(text)] {
        m_mailbox.post([this, service, text] {
            const auto it = m_links.find(service);
            if (it != m_links.end())
                m_router.receiveText(it->second->id, text, now());
        });
    });
}

void InProcessHub::setDelay(InProcessGameService *service, double seconds)
{
    m_delays[service] = seconds;
}

void InProcessHub::afterDelay(const InProcessGameService *service, std::function<void()> job)
{
    const auto it = m_delays.find(service);
    // A missing or non-positive delay runs the job at once, inside the caller.
    if (it == m_delays.end() || it->second <= 0) {
        job();
        return;
    }
    // Every message of a link waits the same time, so they arrive in the order they left.
    Scheduler::shared().after(it->second, this, std::move(job));
}

void InProcessHub::close(InProcessGameService *service)
{
    const auto it = m_links.find(service);
    if (it == m_links.end())
        return;
    // The local keeps the Link alive through the router's disconnect, after it has left m_links.
    const auto link = std::move(it->second);
    m_links.erase(it);
    m_router.disconnect(link->id);
}

void InProcessHub::retire(Link *link)
{
    for (auto it = m_links.begin(); it != m_links.end(); ++it) {
        if (it->second.get() == link) {
            m_retired.push_back(std::move(it->second));
            m_links.erase(it);
            break;
        }
    }
    // Clearing waits a turn because retire runs from inside Link::close, whose object must outlive
    // that call.
    m_mailbox.post([this] { m_retired.clear(); });
}

void InProcessHub::cut(InProcessGameService *service)
{
    close(service);
    // Unlike closeLink, the service is also told it lost the link.
    service->hubClosed(QStringLiteral("The connection was cut."));
}

InProcessGameService::InProcessGameService(InProcessHub *hub, const QString &playerName, QObject *parent)
    : ProtocolGameService(playerName, parent)
    , m_hub(hub)
{ }

InProcessGameService::~InProcessGameService()
{
    shutDown();
}

void InProcessGameService::openLink()
{
    if (m_hub)
        m_hub->open(this);
    else
        hubClosed(QStringLiteral("There is no game service in this process."));
}

void InProcessGameService::sendOnLink(const std::string &text)
{
    if (m_hub)
        m_hub->fromClient(this, text);
}

void InProcessGameService::closeLink()
{
    if (m_hub)
        m_hub->close(this);
}

void InProcessGameService::fromHub(std::string text)
{
    // Each hub event reaches the base class on a later turn of the service's inbox.
    m_inbox.post([this, text = std::move(text)] { linkReceived(text); });
}

void InProcessGameService::hubOpened()
{
    m_inbox.post([this] { linkOpened(); });
}

void InProcessGameService::hubClosed(const QString &why)
{
    m_inbox.post([this, why] { linkLost(why); });
}

} // namespace gameservice
