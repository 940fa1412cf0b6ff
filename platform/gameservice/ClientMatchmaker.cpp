/*
 * Tracks the matchmaker's phase and peer name, forwards requests to the protocol service, and
 * relays outcomes to the delegate through a mailbox, so delegate calls happen on a later turn.
 * start and invitePlayer check sign-in before asking the service, which reports back through
 * progressed, found, failed and replaced. setPhase emits statusChanged only on a real change.
 * Finding a match, failing and cancelling each clear the pending outgoing invite id.
 */
#include "platform/gameservice/ClientMatchmaker.h"

#include "platform/gameservice/ProtocolGameService.h"

namespace gameservice {

ClientMatchmaker::ClientMatchmaker(ProtocolGameService *service, std::optional<Invite> invite)
    : m_service(service)
    , m_invite(std::move(invite))
{ }

ClientMatchmaker::~ClientMatchmaker()
{
    // The QPointer is null once the service is destroyed, so then nothing is told.
    if (m_service)
        m_service->stopSearch(this);
}

void ClientMatchmaker::start()
{
    if (!m_service || !m_service->isAuthenticated())
        return failed({ QStringLiteral("Not signed in to the game service."), Error::Reason::notSignedIn });
    // A refusal fails only after the sign-in check, so a player who is not signed in hears
    // notSignedIn rather than the refusal.
    if (m_refusal)
        return failed(*m_refusal);
    // Built from an invitation, it joins the sender's match and shows "Joining <name>…"; otherwise
    // it waits in the queue with no peer name.
    if (m_invite) {
        setPhase(Phase::joining, m_invite->sender.displayName);
        m_service->join(this, m_invite->inviteId);
    } else {
        setPhase(Phase::searching, {});
        m_service->search(this);
    }
}

void ClientMatchmaker::invitePlayer(const QString &displayName)
{
    const QString name = displayName.trimmed();
    if (!m_service || !m_service->isAuthenticated())
        return failed({ QStringLiteral("Not signed in to the game service."), Error::Reason::notSignedIn });
    if (name.isEmpty())
        return failed({ QStringLiteral("Enter the name of the player to invite."), Error::Reason::other });
    // This forgets the id of an earlier invitation; progressed stores the new id when the service
    // reports one.
    m_outgoingInvite.clear();
    setPhase(Phase::inviting, name);
    m_service->invite(this, name);
}

void ClientMatchmaker::cancel()
{
    if (m_service)
        m_service->stopSearch(this);
    m_outgoingInvite.clear();
    setPhase(Phase::cancelled, m_peerName);
    tell([this](MatchmakerDelegate &d) { d.matchmakerWasCancelled(this); });
}

QString ClientMatchmaker::status() const
{
    switch (m_phase) {
    case Phase::idle:
        return {};
    case Phase::searching:
        return QStringLiteral("Looking for an opponent…");
    case Phase::inviting:
        return QStringLiteral("Waiting for %1 to answer…").arg(m_peerName);
    case Phase::invitationAccepted:
        return QStringLiteral("%1 accepted and is joining…").arg(m_peerName);
    case Phase::joining:
        return QStringLiteral("Joining %1…").arg(m_peerName);
    case Phase::found:
        return QStringLiteral("Playing against %1").arg(m_peerName);
    case Phase::failed:
        return QStringLiteral("No match");
    case Phase::cancelled:
        return QStringLiteral("Cancelled");
    }
    // Reached only for a value outside the listed phases.
    return {};
}

bool ClientMatchmaker::isSearching() const
{
    return m_phase == Phase::searching || m_phase == Phase::inviting || m_phase == Phase::invitationAccepted
        || m_phase == Phase::joining;
}

void ClientMatchmaker::progressed(Phase phase, const QString &peerName, const QString &inviteId)
{
    // An empty id keeps the stored one, so later progress reports need not repeat it.
    if (!inviteId.isEmpty())
        m_outgoingInvite = inviteId;
    setPhase(phase, peerName);
}

void ClientMatchmaker::found(std::shared_ptr<Match> match)
{
    m_outgoingInvite.clear();
    // value(0) yields a default Player when the list is empty, so the status then shows an empty
    // name.
    const QString opponent = match->players().value(0).displayName;
    setPhase(Phase::found, opponent);
    tell([this, match](MatchmakerDelegate &d) { d.matchmakerDidFindMatch(this, match); });
}

void ClientMatchmaker::failed(Error error)
{
    m_outgoingInvite.clear();
    setPhase(Phase::failed, m_peerName);
    tell([this, error = std::move(error)](
             MatchmakerDelegate &d) { d.matchmakerDidFailWithError(this, error); });
}

void ClientMatchmaker::replaced()
{
    // Only a search in progress is cancelled; a matchmaker that has already found, failed or been
    // cancelled keeps its state and tells no one.
    if (isSearching())
        cancel();
}

void ClientMatchmaker::setPhase(Phase phase, const QString &peerName)
{
    // For example, progressed(searching, "") while already searching with no peer emits nothing.
    if (phase == m_phase && peerName == m_peerName)
        return;
    m_phase = phase;
    m_peerName = peerName;
    emit statusChanged();
}

void ClientMatchmaker::tell(std::function<void(MatchmakerDelegate &)> call)
{
    // The delegate is read when the job runs, not when it is posted, so whichever delegate is set
    // at that turn hears the call. The mailbox's alive flag keeps a job from running after this
    // matchmaker is destroyed.
    m_mailbox.post([this, call = std::move(call)] {
        if (m_delegate)
            call(*m_delegate);
    });
}

} // namespace gameservice
