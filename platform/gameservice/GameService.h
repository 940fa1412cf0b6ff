#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The game service: sign-in of the local player, two-player matchmaking, invitations, and reliable,
// ordered match data between the two players of a match. The application talks only to these
// interfaces; `WebSocketGameService` speaks to our server, and the tests' `InProcessGameService` joins
// copies of the game inside one process.
namespace gameservice {

struct Error
{
    // Why a matchmaker stopped, for a sheet that words it in the player's language.
    enum class Reason {
        other,
        notSignedIn,
        connectionLost, // the link to the service went while searching
        unknownPlayer, // no one of the invited name is online
        selfInvite,
        busy, // the invited player has too many invitations waiting
        inviteClosed, // the invitation to join is no longer open
        declined,
        expired,
        peerGone, // the invited player left the service
        withdrawn,
    };

    QString description; // the English description written in console lines
    Reason reason = Reason::other;
};

struct Player
{
    QString playerId; // unique for the life of the player's connection
    QString displayName;
    bool operator==(const Player &other) const { return playerId == other.playerId; }
};

// An invitation that the local player accepted; a matchmaker built from it joins the inviter's match.
struct Invite
{
    QString inviteId;
    Player sender;
};

// How many players the match is for. Matches on our service always have two players: a request
// whose range leaves out two is one the service cannot meet, and its matchmaker fails.
struct MatchRequest
{
    int minPlayers = 0;
    int maxPlayers = 0;

    bool allowsTwoPlayers() const { return minPlayers <= 2 && maxPlayers >= 2; }
};

enum class ConnectionState { unknown, connected, disconnected };
// Every message of the game is sent reliably: complete, once and in order.
enum class DataMode { reliable };

class Match;

// Told about a match. The calls may arrive on any thread.
class MatchDelegate
{
public:
    virtual ~MatchDelegate() = default;
    virtual void matchDidReceiveData(Match *match, const QByteArray &data, const Player &fromRemotePlayer)
        = 0;
    virtual void matchPlayerDidChangeConnectionState(
        Match *match, const Player &player, ConnectionState state)
        = 0;
};

// One device's handle on a running match. Releasing it leaves the match: no data is sent, and the
// other player sees this one as disconnected.
class Match
{
public:
    virtual ~Match() = default;
    // The other players of the match; the first is the opponent.
    virtual QList<Player> players() const = 0;
    // Not owned; nullptr clears it. What arrives while no delegate is set is kept, in order, and
    // delivered once one is set, so an opponent's first message is never lost to a late delegate.
    virtual void setDelegate(MatchDelegate *delegate) = 0;
    // Queues `data` for every other player. Reliable data arrives complete, once and in order.
    // Returns false and fills `error` when the data cannot be sent.
    virtual bool sendDataToAllPlayers(const QByteArray &data, DataMode mode, Error *error) = 0;
};

// Told about invitations the local player accepted. Called on the main thread.
class LocalPlayerListener
{
public:
    virtual ~LocalPlayerListener() = default;
    virtual void playerDidAcceptInvite(const Player &player, const Invite &invite) = 0;
};

// The sign-in screen the service offers; this application never shows it (ours never offers one).
struct SignInViewController
{
};

class LocalPlayer
{
public:
    using AuthenticateHandler
        = std::function<void(const SignInViewController *viewController, const std::optional<Error> &error)>;

    virtual ~LocalPlayer() = default;
    // Installing a handler starts the sign-in; the service calls the handler on the main thread,
    // possibly more than once.
    virtual void setAuthenticateHandler(AuthenticateHandler handler) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual QString displayName() const = 0;
    // Not owned. Registering the same listener again keeps one registration. An invitation
    // accepted while no listener is registered is handed to the next one that registers.
    virtual void registerListener(LocalPlayerListener *listener) = 0;
    virtual void unregisterListener(LocalPlayerListener *) { }
};

class Matchmaker;

// Told about the matchmaker's outcome, on the main thread.
class MatchmakerDelegate
{
public:
    virtual ~MatchmakerDelegate() = default;
    virtual void matchmakerWasCancelled(Matchmaker *matchmaker) = 0;
    virtual void matchmakerDidFailWithError(Matchmaker *matchmaker, const Error &error) = 0;
    virtual void matchmakerDidFindMatch(Matchmaker *matchmaker, std::shared_ptr<Match> match) = 0;
};

// The matchmaker behind the matchmaker sheet: it searches for an opponent as soon as it starts
// (or joins the inviter's match when built from an invitation) and reports to its delegate.
class Matchmaker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY statusChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY statusChanged)
    Q_PROPERTY(QString peerName READ peerName NOTIFY statusChanged)

public:
    // Where the search stands, for a sheet that words it in the player's language; `status` gives
    // the same in English.
    enum class Phase {
        idle,
        searching, // waiting in the queue for any opponent
        inviting, // the invitation is on its way to `peerName`
        invitationAccepted, // `peerName` said yes and has yet to join
        joining, // joining `peerName`'s match from an accepted invitation
        found,
        failed,
        cancelled,
    };
    Q_ENUM(Phase)

    using QObject::QObject;
    ~Matchmaker() override = default;

    // Not owned.
    virtual void setMatchmakerDelegate(MatchmakerDelegate *delegate) = 0;
    virtual void start() = 0;
    // Asks another signed-in player, by display name, to join; the answer arrives as a found match
    // or an error.
    Q_INVOKABLE virtual void invitePlayer(const QString &displayName) = 0;
    // The player closed the sheet: the search stops and the delegate is told it was cancelled.
    Q_INVOKABLE virtual void cancel() = 0;

    virtual QString status() const = 0;
    virtual bool isSearching() const = 0;
    virtual Phase phase() const { return isSearching() ? Phase::searching : Phase::idle; }
    virtual QString peerName() const { return {}; }

signals:
    void statusChanged();
};

// The whole service, one per process.
class GameService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~GameService() override = default;

    virtual LocalPlayer &localPlayer() = 0;
    virtual std::unique_ptr<Matchmaker> makeMatchmaker(const MatchRequest &request) = 0;
    // From an accepted invitation: joins the inviter's match while the invitation is open; once it
    // is over (played, withdrawn, expired) the matchmaker searches like one made from a request.
    virtual std::unique_ptr<Matchmaker> makeMatchmaker(const Invite &invite) = 0;
    // The platform's prompt answers an invitation that `inviteReceived` announced; accepting
    // delivers it to the registered listener.
    virtual void answerInvite(const QString &inviteId, bool accept) = 0;

    // The process-wide service; set once at start-up (tests install an in-process one).
    static GameService *shared();
    static void setShared(GameService *service);

signals:
    // Another player invites the local player; the prompt shows `senderName`.
    void inviteReceived(const QString &inviteId, const QString &senderName);
    // An invitation not yet answered is over (withdrawn, expired, or its sender left): the prompt
    // for it closes.
    void inviteWithdrawn(const QString &inviteId);
};

} // namespace gameservice
