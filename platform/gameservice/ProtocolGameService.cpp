#include "platform/gameservice/ProtocolGameService.h"

#include "platform/gameservice/ClientMatch.h"
#include "platform/gameservice/ClientMatchmaker.h"

#include "protocol/DisplayName.h"
#include "protocol/Limits.h"
#include "protocol/Wire.h"

namespace gameservice {
namespace {

// Invitations to us waiting for an answer: the server keeps no more for one player, so more can
// only come from a server that is not ours, and are not kept.
const std::size_t maxOffers = protocol::Limits {}.maxInvitesPerPlayer;

namespace wire = protocol::wire;

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

Player player(const wire::PlayerInfo &info)
{
    return Player { text(info.id), text(info.name) };
}

// What a refused request means to the player.
Error describeFailure(const wire::Failure &failure, const QString &peerName)
{
    using Reason = Error::Reason;
    const std::string &code = failure.code;
    if (code == wire::code::unknownPlayer)
        return { QStringLiteral("No player called %1 is online.").arg(peerName), Reason::unknownPlayer };
    if (code == wire::code::selfInvite)
        return { QStringLiteral("You cannot invite yourself."), Reason::selfInvite };
    if (code == wire::code::busy)
        return { QStringLiteral("%1 has too many invitations waiting; try again later.").arg(peerName),
            Reason::busy };
    if (code == wire::code::noSuchInvite)
        return { QStringLiteral("The invitation is no longer open."), Reason::inviteClosed };
    if (code == wire::code::notSignedIn)
        return { QStringLiteral("Not signed in to the game service."), Reason::notSignedIn };
    return { QStringLiteral("The game service refused the request (%1).").arg(text(failure.message)),
        Reason::other };
}

Error describeEnd(const std::string &reason, const QString &peerName)
{
    using Reason = Error::Reason;
    if (reason == "declined")
        return { QStringLiteral("%1 declined the invitation.").arg(peerName), Reason::declined };
    if (reason == "expired")
        return { QStringLiteral("The invitation to %1 expired.").arg(peerName), Reason::expired };
    if (reason == "unavailable")
        return { QStringLiteral("%1 is no longer online.").arg(peerName), Reason::peerGone };
    return { QStringLiteral("The invitation was withdrawn."), Reason::withdrawn };
}

} // namespace

ProtocolGameService::ProtocolGameService(const QString &playerName, QObject *parent)
    : GameService(parent)
    , m_requestedName(text(protocol::displayname::sanitize(playerName.toStdString())))
    , m_displayName(m_requestedName)
{ }

ProtocolGameService::~ProtocolGameService()
{
    Scheduler::shared().cancel(m_signInDeadlineTask);
    Scheduler::shared().cancel(m_healthyTask);
}

std::size_t ProtocolGameService::maxPayloadBytes()
{
    return protocol::Limits {}.maxPayloadBytes;
}

// --- sign-in and the link ---

void ProtocolGameService::setAuthenticateHandler(AuthenticateHandler handler)
{
    m_authenticateHandler = std::move(handler);
    if (!m_authenticateHandler)
        return;
    if (m_state == State::signedIn)
        reportSignIn(std::nullopt);
    else if (m_state == State::closed && !Scheduler::shared().isPending(m_retryTask))
        connectNow();
}

void ProtocolGameService::connectNow()
{
    if (m_stopped || m_state != State::closed)
        return;
    m_state = State::opening;
    openLink();
}

void ProtocolGameService::linkConnecting()
{
    if (m_state != State::opening)
        return;
    Scheduler::shared().cancel(m_signInDeadlineTask);
    m_signInDeadlineTask = Scheduler::shared().after(signInDeadline, this, [this] { signInTimedOut(); });
}

void ProtocolGameService::signInTimedOut()
{
    if (m_state != State::opening && m_state != State::open)
        return;
    // Closed first, so the link's own report of its end finds the service closed and adds nothing.
    m_state = State::closed;
    closeLink();
    afterLoss(false, QStringLiteral("no answer within %1 s").arg(signInDeadline));
}

void ProtocolGameService::linkOpened()
{
    if (m_state != State::opening)
        return;
    m_state = State::open;
    send(wire::Hello { m_requestedName.toStdString() });
}

void ProtocolGameService::linkLost(const QString &why)
{
    if (m_state == State::closed)
        return;
    const bool wasSignedIn = m_state == State::signedIn;
    m_state = State::closed;
    afterLoss(wasSignedIn, why);
}

void ProtocolGameService::afterLoss(bool wasSignedIn, const QString &why)
{
    Scheduler::shared().cancel(m_signInDeadlineTask);
    Scheduler::shared().cancel(m_healthyTask);
    if (wasSignedIn) {
        tearDown(QStringLiteral("Lost the connection to the game service."));
    } else if (!m_failureReported) {
        // One report per run of failures, not one per retry.
        m_failureReported = true;
        reportSignIn(Error { unreachableDescription(why), Error::Reason::connectionLost });
    }
    scheduleReconnect();
}

void ProtocolGameService::scheduleReconnect()
{
    if (m_stopped || !m_authenticateHandler)
        return;
    Scheduler::shared().cancel(m_retryTask);
    m_retryTask = Scheduler::shared().after(m_retryDelay, this, [this] { connectNow(); });
    m_retryDelay = std::min(longestRetryDelay, m_retryDelay * 2);
}

void ProtocolGameService::linkProvedHealthy()
{
    Scheduler::shared().cancel(m_healthyTask);
    m_retryDelay = firstRetryDelay;
}

void ProtocolGameService::shutDown()
{
    m_stopped = true;
    Scheduler::shared().cancel(m_retryTask);
    Scheduler::shared().cancel(m_signInDeadlineTask);
    Scheduler::shared().cancel(m_healthyTask);
    if (m_state != State::closed) {
        const bool wasSignedIn = m_state == State::signedIn;
        m_state = State::closed;
        closeLink();
        if (wasSignedIn)
            tearDown(QStringLiteral("The game service was closed."));
    }
}

// Everything that lived on the lost link ends: the opponent is gone as far as this device can
// tell, a search fails, and invitations can no longer be answered.
void ProtocolGameService::tearDown(const QString &why)
{
    if (const auto match = m_match.lock())
        match->opponentGone();
    m_match.reset();
    if (m_matchmaker && m_matchmaker->isSearching())
        m_matchmaker->failed({ why, Error::Reason::connectionLost });
    m_matchmaker.clear();
    m_openAccepted.clear(); // the server ends every invitation of a lost connection
    const auto offers = m_offers.keys();
    m_offers.clear();
    for (const QString &inviteId : offers)
        emit inviteWithdrawn(inviteId);
}

void ProtocolGameService::reportSignIn(const std::optional<Error> &error)
{
    m_mailbox.post([this, error] {
        if (m_authenticateHandler)
            m_authenticateHandler(nullptr, error);
    });
}

// --- listeners and invitations to us ---

void ProtocolGameService::registerListener(LocalPlayerListener *listener)
{
    if (!listener || m_listeners.contains(listener))
        return;
    m_listeners.append(listener);
    if (m_undeliveredInvite) {
        deliverAcceptedInvite(*m_undeliveredInvite);
        m_undeliveredInvite.reset();
    }
}

void ProtocolGameService::unregisterListener(LocalPlayerListener *listener)
{
    m_listeners.removeAll(listener);
}

void ProtocolGameService::answerInvite(const QString &inviteId, bool accept)
{
    const auto it = m_offers.find(inviteId);
    if (it == m_offers.end())
        return;
    const Invite invite = *it;
    m_offers.erase(it);
    send(wire::Answer { inviteId.toStdString(), accept });
    if (!accept)
        return;
    m_openAccepted.insert(inviteId);
    if (m_listeners.isEmpty())
        m_undeliveredInvite = invite;
    else
        deliverAcceptedInvite(invite);
}

void ProtocolGameService::deliverAcceptedInvite(const Invite &invite)
{
    m_mailbox.post([this, invite] {
        const Player self { m_playerId, m_displayName };
        for (LocalPlayerListener *listener : QList(m_listeners))
            listener->playerDidAcceptInvite(self, invite);
    });
}

// --- matchmaking and matches ---

std::unique_ptr<Matchmaker> ProtocolGameService::makeMatchmaker(const MatchRequest &request)
{
    auto matchmaker = std::make_unique<ClientMatchmaker>(this, std::nullopt);
    if (!request.allowsTwoPlayers())
        matchmaker->refuse({ QStringLiteral("Matches on this service are for two players."), Error::Reason::other });
    return matchmaker;
}

std::unique_ptr<Matchmaker> ProtocolGameService::makeMatchmaker(const Invite &invite)
{
    // The game keeps the last accepted invitation and opens every later matchmaker from it. Once
    // that invitation is over (played, withdrawn, expired, or lost with the connection) joining it
    // can only fail, so the matchmaker searches for any opponent instead of leaving the player stuck.
    if (!m_openAccepted.contains(invite.inviteId))
        return std::make_unique<ClientMatchmaker>(this, std::nullopt);
    return std::make_unique<ClientMatchmaker>(this, invite);
}

void ProtocolGameService::setActive(ClientMatchmaker *matchmaker)
{
    if (m_matchmaker && m_matchmaker != matchmaker)
        m_matchmaker->replaced();
    m_matchmaker = matchmaker;
}

void ProtocolGameService::search(ClientMatchmaker *matchmaker)
{
    setActive(matchmaker);
    send(wire::Find {});
}

void ProtocolGameService::invite(ClientMatchmaker *matchmaker, const QString &displayName)
{
    setActive(matchmaker);
    send(wire::Invite { displayName.toStdString() });
}

void ProtocolGameService::join(ClientMatchmaker *matchmaker, const QString &inviteId)
{
    m_openAccepted.remove(inviteId); // joined or refused, it is used up either way
    setActive(matchmaker);
    send(wire::Join { inviteId.toStdString() });
}

void ProtocolGameService::stopSearch(ClientMatchmaker *matchmaker)
{
    if (m_matchmaker != matchmaker)
        return;
    m_matchmaker.clear();
    if (matchmaker->isSearching())
        send(wire::Cancel {});
}

bool ProtocolGameService::sendMatchData(ClientMatch *match, const QByteArray &data)
{
    if (m_state != State::signedIn || m_match.lock().get() != match)
        return false;
    send(wire::Data { data.toBase64().toStdString() });
    return true;
}

void ProtocolGameService::leaveMatch(ClientMatch *match)
{
    // A match still running is always the current one; during its destructor it can no longer be
    // locked, so only another live match means it is not ours.
    const auto current = m_match.lock();
    if (current && current.get() != match)
        return;
    m_match.reset();
    send(wire::Leave {});
}

// --- what the server says ---

void ProtocolGameService::linkReceived(std::string_view frame)
{
    if (m_state != State::open && m_state != State::signedIn)
        return;
    const auto message = wire::parseServer(frame);
    if (!message) {
        m_unreadable.warn();
        return;
    }
    std::visit([this](const auto &m) { on(m); }, *message);
}

void ProtocolGameService::send(const auto &message)
{
    if (m_state == State::open || m_state == State::signedIn)
        sendOnLink(wire::encode(message));
}

void ProtocolGameService::on(const wire::Welcome &m)
{
    if (m_state != State::open)
        return;
    m_state = State::signedIn;
    Scheduler::shared().cancel(m_signInDeadlineTask);
    m_healthyTask = Scheduler::shared().after(healthyLinkSeconds, this, [this] { linkProvedHealthy(); });
    m_playerId = text(m.player.id);
    m_displayName = text(m.player.name);
    m_failureReported = false;
    reportSignIn(std::nullopt);
}

void ProtocolGameService::on(const wire::Matched &m)
{
    if (const auto old = m_match.lock())
        old->close(); // the server has already taken us out of it
    auto match = std::make_shared<ClientMatch>(this, player(m.opponent));
    m_match = match;
    ClientMatchmaker *matchmaker = m_matchmaker;
    m_matchmaker.clear();
    if (matchmaker && matchmaker->isSearching())
        matchmaker->found(match);
    // Otherwise no one wants the match any more; releasing it leaves it.
}

void ProtocolGameService::on(const wire::Invited &m)
{
    const QString inviteId = text(m.inviteId);
    if (m_offers.contains(inviteId) || std::size_t(m_offers.size()) >= maxOffers)
        return;
    m_offers.insert(inviteId, Invite { inviteId, player(m.from) });
    emit inviteReceived(inviteId, text(m.from.name));
}

void ProtocolGameService::on(const wire::InviteSent &m)
{
    if (m_matchmaker)
        m_matchmaker->progressed(Matchmaker::Phase::inviting, text(m.to.name), text(m.inviteId));
}

void ProtocolGameService::on(const wire::InviteAccepted &m)
{
    if (m_matchmaker && m_matchmaker->outgoingInvite() == text(m.inviteId))
        m_matchmaker->progressed(Matchmaker::Phase::invitationAccepted, m_matchmaker->peerName());
}

void ProtocolGameService::on(const wire::InviteEnded &m)
{
    const QString inviteId = text(m.inviteId);
    m_openAccepted.remove(inviteId);
    if (m_offers.remove(inviteId))
        emit inviteWithdrawn(inviteId);
    if (m_matchmaker && m_matchmaker->outgoingInvite() == inviteId) {
        ClientMatchmaker *matchmaker = m_matchmaker;
        m_matchmaker.clear();
        matchmaker->failed(describeEnd(m.reason, matchmaker->peerName()));
    }
}

void ProtocolGameService::on(const wire::Relayed &m)
{
    const auto match = m_match.lock();
    if (match && text(m.from) == match->opponent().playerId) {
        linkProvedHealthy(); // a game is being played on this link
        match->receive(QByteArray::fromBase64(QByteArray::fromStdString(m.payload)));
    }
}

void ProtocolGameService::on(const wire::PeerLeft &m)
{
    const auto match = m_match.lock();
    if (match && text(m.player) == match->opponent().playerId) {
        match->opponentGone();
        m_match.reset();
    }
}

void ProtocolGameService::on(const wire::Failure &m)
{
    if (m_state == State::open) {
        // Sign-in refused: trying again with the same name and version would be refused again.
        m_stopped = true;
        m_failureReported = true;
        reportSignIn(
            Error { QStringLiteral("The game service refused the sign-in: %1").arg(text(m.message)) });
        m_state = State::closed;
        closeLink();
        return;
    }
    if (m.code == wire::code::notInMatch)
        return; // the opponent left just as data was sent; its departure is reported on its own
    if (m_matchmaker && m_matchmaker->isSearching()) {
        ClientMatchmaker *matchmaker = m_matchmaker;
        m_matchmaker.clear();
        matchmaker->failed(describeFailure(m, matchmaker->peerName()));
        return;
    }
    m_refusal.warn(text(m.code) + QStringLiteral(": ") + text(m.message));
}

} // namespace gameservice
