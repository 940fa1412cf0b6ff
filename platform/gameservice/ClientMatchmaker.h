#pragma once

#include "platform/gameservice/GameService.h"
#include "platform/gameservice/Mailbox.h"

#include <QPointer>

namespace gameservice {

class ProtocolGameService;

// The matchmaker over our server: waits in the queue, invites a player by name, or joins the
// inviter's match when built from an accepted invitation. Its delegate hears about it on a later
// turn of the main thread, so a delegate may destroy the matchmaker from inside a call.
class ClientMatchmaker final : public Matchmaker
{
    Q_OBJECT

public:
    ClientMatchmaker(ProtocolGameService *service, std::optional<Invite> invite);
    ~ClientMatchmaker() override;

    void setMatchmakerDelegate(MatchmakerDelegate *delegate) override { m_delegate = delegate; }
    void start() override;
    void invitePlayer(const QString &displayName) override;
    void cancel() override;

    QString status() const override;
    bool isSearching() const override;
    Phase phase() const override { return m_phase; }
    QString peerName() const override { return m_peerName; }

    // From the service.
    const QString &outgoingInvite() const { return m_outgoingInvite; }
    void progressed(Phase phase, const QString &peerName, const QString &inviteId = {});
    void found(std::shared_ptr<Match> match);
    void failed(Error error);
    void replaced(); // another matchmaker of this service started
    // The request cannot be met: start() fails with `error` instead of searching.
    void refuse(Error error) { m_refusal = std::move(error); }

private:
    void setPhase(Phase phase, const QString &peerName);
    void tell(std::function<void(MatchmakerDelegate &)> call);

    QPointer<ProtocolGameService> m_service;
    std::optional<Invite> m_invite;
    std::optional<Error> m_refusal;
    MatchmakerDelegate *m_delegate = nullptr;
    Phase m_phase = Phase::idle;
    QString m_peerName;
    QString m_outgoingInvite;
    Mailbox m_mailbox { this };
};

} // namespace gameservice
