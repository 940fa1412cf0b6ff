/*
 * Queues incoming match data and the opponent's departure as events, and hands them to the
 * delegate in arrival order on a later scheduler turn. receive and opponentGone both go through
 * push, which keeps at most one delivery scheduled while a delegate is set. deliver drains the
 * queue until it empties or the delegate is cleared. Once m_over is set, no further events are
 * queued and sends are refused.
 */
#include "platform/gameservice/ClientMatch.h"

#include "platform/Scheduler.h"
#include "platform/gameservice/ProtocolGameService.h"

namespace gameservice {
namespace {
// Far more than a game sends while its screen is opening; beyond it the match is unusable.
constexpr std::size_t maxUndelivered = 4096;
} // namespace

ClientMatch::ClientMatch(ProtocolGameService *service, const Player &opponent)
    : m_service(service)
    , m_opponent(opponent)
{ }

ClientMatch::~ClientMatch()
{
    // Leaving happens only while the match still runs, so a match that has already ended or been
    // closed does not leave twice; a null QPointer means the service is gone.
    if (!m_over && m_service)
        m_service->leaveMatch(this);
}

void ClientMatch::setDelegate(MatchDelegate *delegate)
{
    m_delegate = delegate;
    if (m_delegate && !m_inbox.empty())
        scheduleDelivery();
}

bool ClientMatch::sendDataToAllPlayers(const QByteArray &data, DataMode, Error *error)
{
    // Both modes are reliable here: the transport is.
    const auto refuse = [&](const QString &why) {
        if (error)
            error->description = why;
        return false;
    };
    if (m_over || !m_service)
        return refuse(
            QStringLiteral("The match is over: %1 is no longer connected.").arg(m_opponent.displayName));
    if (static_cast<std::size_t>(data.size()) > ProtocolGameService::maxPayloadBytes())
        return refuse(QStringLiteral("The data is too large to send (%1 bytes).").arg(data.size()));
    if (!m_service->sendMatchData(this, data))
        return refuse(QStringLiteral("Not connected to the game service."));
    return true;
}

void ClientMatch::receive(const QByteArray &data)
{
    if (m_over)
        return;
    // An inbox at the cap means nothing is draining it. The undelivered events are discarded, only
    // the disconnect event is queued, and the service is told this side left.
    if (m_inbox.size() >= maxUndelivered) {
        m_inbox.clear();
        opponentGone();
        if (m_service)
            m_service->leaveMatch(this);
        return;
    }
    push({ data, false });
}

void ClientMatch::opponentGone()
{
    if (m_over)
        return;
    m_over = true;
    push({ {}, true });
}

void ClientMatch::push(Event event)
{
    m_inbox.push_back(std::move(event));
    if (m_delegate)
        scheduleDelivery();
}

void ClientMatch::scheduleDelivery()
{
    if (m_deliveryScheduled)
        return;
    m_deliveryScheduled = true;
    // The weak pointer lets a match released before its turn skip delivery. It is empty unless a
    // shared_ptr owns the match, and then nothing is ever delivered.
    Scheduler::shared().after(0, &m_context, [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->deliver();
    });
}

void ClientMatch::deliver()
{
    // The flag is cleared first, so a push made during or after the loop schedules again; a later
    // turn that finds the inbox empty does nothing.
    m_deliveryScheduled = false;
    // The delegate may release its last reference to this match while it is being told.
    const auto keep = shared_from_this();
    // The delegate is checked on each pass: if it is cleared mid-loop, the remaining events stay
    // queued for the next delegate that is set.
    while (m_delegate && !m_inbox.empty()) {
        const Event event = std::move(m_inbox.front());
        m_inbox.pop_front();
        if (event.disconnected)
            m_delegate->matchPlayerDidChangeConnectionState(this, m_opponent, ConnectionState::disconnected);
        else
            m_delegate->matchDidReceiveData(this, event.data, m_opponent);
    }
}

} // namespace gameservice
