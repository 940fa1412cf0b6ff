#pragma once

#include "platform/gameservice/GameService.h"
#include "platform/gameservice/Mailbox.h"
#include "platform/gameservice/RepeatedWarning.h"

#include "platform/Scheduler.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <string>
#include <string_view>

namespace protocol::wire {
struct Welcome;
struct Matched;
struct Invited;
struct InviteSent;
struct InviteAccepted;
struct InviteEnded;
struct Relayed;
struct PeerLeft;
struct Failure;
} // namespace protocol::wire

namespace gameservice {

class ClientMatch;
class ClientMatchmaker;

// The game service over our server's protocol. A subclass provides the link to the server (a
// WebSocket, or the in-process hub); this class signs in, keeps the matchmaker, the match and the
// invitations, and reconnects with growing pauses when the link fails. Everything runs on the main
// thread, and every call into the application comes on a later turn of it.
class ProtocolGameService : public GameService, public LocalPlayer
{
    Q_OBJECT

public:
    ~ProtocolGameService() override;

    // GameService
    LocalPlayer &localPlayer() override { return *this; }
    std::unique_ptr<Matchmaker> makeMatchmaker(const MatchRequest &request) override;
    std::unique_ptr<Matchmaker> makeMatchmaker(const Invite &invite) override;
    void answerInvite(const QString &inviteId, bool accept) override;

    // LocalPlayer
    void setAuthenticateHandler(AuthenticateHandler handler) override;
    bool isAuthenticated() const override { return m_state == State::signedIn; }
    QString displayName() const override { return m_displayName; }
    void registerListener(LocalPlayerListener *listener) override;
    void unregisterListener(LocalPlayerListener *listener) override;

    QString playerId() const { return m_playerId; }
    static std::size_t maxPayloadBytes();

    // From the start of a connection to the server's welcome: a server that accepts the connection
    // and then says nothing, or answers too slowly to use, is given up after this many seconds and
    // tried again with the growing pauses, like one that cannot be reached.
    static constexpr double signInDeadline = 5.0;
    // Pauses between attempts grow with each failure, and start short again only once a link has
    // been signed in this long without failing, or has carried a match: a server that signs the
    // client in and then breaks the link each time is not retried every second.
    static constexpr double firstRetryDelay = 1.0;
    static constexpr double longestRetryDelay = 30.0;
    static constexpr double healthyLinkSeconds = 30.0;

    // For the matchmaker and the match.
    void search(ClientMatchmaker *matchmaker);
    void invite(ClientMatchmaker *matchmaker, const QString &displayName);
    void join(ClientMatchmaker *matchmaker, const QString &inviteId);
    void stopSearch(ClientMatchmaker *matchmaker);
    bool sendMatchData(ClientMatch *match, const QByteArray &data);
    void leaveMatch(ClientMatch *match);

protected:
    // `playerName` is made into a valid display name; the server may add a number to it.
    explicit ProtocolGameService(const QString &playerName, QObject *parent = nullptr);

    // The link to the server, provided by the subclass. `openLink` answers later with `linkOpened`
    // or `linkLost`; `closeLink` ends the link without a `linkLost`.
    virtual void openLink() = 0;
    virtual void sendOnLink(const std::string &text) = 0;
    virtual void closeLink() = 0;
    // How a failure to reach the server reads in the sign-in error.
    virtual QString unreachableDescription(const QString &why) const = 0;

    // The subclass starts reaching the server (the sign-in deadline runs from here).
    void linkConnecting();
    void linkOpened();
    void linkReceived(std::string_view text);
    void linkLost(const QString &why);

    // Closes the link and stops reconnecting (subclass destructors call it).
    void shutDown();

private:
    enum class State { closed, opening, open, signedIn };

    void connectNow();
    void signInTimedOut();
    // What follows the end of a link that was not closed on purpose: `wasSignedIn` tells which.
    void afterLoss(bool wasSignedIn, const QString &why);
    void scheduleReconnect();
    void linkProvedHealthy();
    void tearDown(const QString &why);
    void reportSignIn(const std::optional<Error> &error);
    void deliverAcceptedInvite(const Invite &invite);
    void setActive(ClientMatchmaker *matchmaker);
    void send(const auto &message);

    void on(const protocol::wire::Welcome &m);
    void on(const protocol::wire::Matched &m);
    void on(const protocol::wire::Invited &m);
    void on(const protocol::wire::InviteSent &m);
    void on(const protocol::wire::InviteAccepted &m);
    void on(const protocol::wire::InviteEnded &m);
    void on(const protocol::wire::Relayed &m);
    void on(const protocol::wire::PeerLeft &m);
    void on(const protocol::wire::Failure &m);

    QString m_requestedName;
    QString m_displayName;
    QString m_playerId;
    State m_state = State::closed;
    bool m_stopped = false;
    AuthenticateHandler m_authenticateHandler;
    bool m_failureReported = false;
    double m_retryDelay = firstRetryDelay;
    Scheduler::TaskId m_retryTask = 0;
    Scheduler::TaskId m_signInDeadlineTask = 0;
    Scheduler::TaskId m_healthyTask = 0;
    RepeatedWarning m_unreadable { this, QStringLiteral("game service: unreadable message from the server") };
    RepeatedWarning m_refusal { this, QStringLiteral("game service: refused:") };

    QList<LocalPlayerListener *> m_listeners;
    std::optional<Invite> m_undeliveredInvite;
    QHash<QString, Invite> m_offers; // invitations to us, not yet answered
    QSet<QString> m_openAccepted; // accepted by us, inviter still waiting

    QPointer<ClientMatchmaker> m_matchmaker;
    std::weak_ptr<ClientMatch> m_match;
    Mailbox m_mailbox { this };
};

} // namespace gameservice
