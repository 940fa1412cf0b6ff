/*
 * Fakes of the game service's interfaces that record what the code under test asks of them and let
 * a test play the service's side. FakeGameService installs itself as the shared service when it is
 * built and clears that when it is destroyed, so it must outlive everything that looks the service
 * up. Its two makeMatchmaker overloads hand out FakeMatchmakers and keep a raw pointer to the
 * newest one, through which tests move the search along and inspect starts and invites. FakeMatch
 * collects every sent payload with its mode, and its receive() replays data through whichever
 * delegate was set. FakeLocalPlayer only stores the authenticate handler, so a test calls it
 * directly.
 */
#pragma once

#include "platform/gameservice/GameService.h"

#include <QList>

#include <utility>

// A match that records what is sent and lets a test play the game service's part.
class FakeMatch : public gameservice::Match
{
public:
    // The default gives one opponent, "Blue", which receive() passes as the sender; an empty list
    // makes value(0) pass a default-constructed Player.
    explicit FakeMatch(
        QList<gameservice::Player> players = { { QStringLiteral("p2"), QStringLiteral("Blue") } })
        : m_players(std::move(players))
    { }

    QList<gameservice::Player> players() const override { return m_players; }
    void setDelegate(gameservice::MatchDelegate *delegate) override { this->delegate = delegate; }
    bool sendDataToAllPlayers(
        const QByteArray &data, gameservice::DataMode mode, gameservice::Error *error) override
    {
        // A failing send writes into error without checking it, so a caller must pass a non-null
        // error while failSends is set; nothing is appended to sent or modes.
        if (failSends) {
            error->description = QStringLiteral("The connection is gone.");
            return false;
        }
        sent.append(data);
        modes.append(mode);
        return true;
    }

    // What the service does when the opponent's data arrives.
    void receive(const QByteArray &data)
    {
        // With no delegate set, the data is dropped rather than held.
        if (delegate)
            delegate->matchDidReceiveData(this, data, m_players.value(0));
    }

    gameservice::MatchDelegate *delegate = nullptr;
    QList<QByteArray> sent;
    QList<gameservice::DataMode> modes;
    bool failSends = false;

private:
    QList<gameservice::Player> m_players;
};

class FakeLocalPlayer : public gameservice::LocalPlayer
{
public:
    void setAuthenticateHandler(AuthenticateHandler handler) override { this->handler = std::move(handler); }
    bool isAuthenticated() const override { return authenticated; }
    QString displayName() const override { return QStringLiteral("Red"); }
    // Each call appends, duplicates included, so a test can count how many times a listener was
    // registered.
    void registerListener(gameservice::LocalPlayerListener *listener) override
    {
        registrations.append(listener);
    }

    AuthenticateHandler handler;
    bool authenticated = false;
    QList<gameservice::LocalPlayerListener *> registrations;
};

// A matchmaker that only records what the sheet asks of it.
class FakeMatchmaker : public gameservice::Matchmaker
{
public:
    void setMatchmakerDelegate(gameservice::MatchmakerDelegate *delegate) override
    {
        this->delegate = delegate;
    }
    void start() override { started = true; }
    void invitePlayer(const QString &displayName) override { invited.append(displayName); }
    // Reports the cancellation to the delegate straight away and leaves phaseNow as it was.
    void cancel() override
    {
        if (delegate)
            delegate->matchmakerWasCancelled(this);
    }
    QString status() const override { return QStringLiteral("Looking for an opponent"); }
    // Every phase except failed and cancelled counts as searching.
    bool isSearching() const override { return phaseNow != Phase::failed && phaseNow != Phase::cancelled; }
    Phase phase() const override { return phaseNow; }
    QString peerName() const override { return peer; }

    // Moves on as the service would, telling whoever watches the status.
    void moveTo(Phase phase, const QString &peerName = {})
    {
        phaseNow = phase;
        peer = peerName;
        emit statusChanged();
    }

    gameservice::MatchmakerDelegate *delegate = nullptr;
    Phase phaseNow = Phase::searching;
    QString peer;
    bool started = false;
    QStringList invited;
};

// The service as the match state and the matchmaker sheet see it; installed for the test's lifetime.
class FakeGameService : public gameservice::GameService
{
public:
    // Construction and destruction bracket the shared service, so the fake must be declared before
    // any object that reaches for the service.
    FakeGameService() { setShared(this); }
    ~FakeGameService() override { setShared(nullptr); }

    gameservice::LocalPlayer &localPlayer() override { return player; }
    std::unique_ptr<gameservice::Matchmaker> makeMatchmaker(const gameservice::MatchRequest &request) override
    {
        // When disabled, no request is recorded and lastMatchmaker keeps its previous value, which
        // is null on a new service.
        if (!canMakeMatchmaker)
            return nullptr;
        requests.append(request);
        auto matchmaker = std::make_unique<FakeMatchmaker>();
        // Ownership passes to the caller; this pointer stays valid only while the caller keeps the
        // returned matchmaker.
        lastMatchmaker = matchmaker.get();
        return matchmaker;
    }
    std::unique_ptr<gameservice::Matchmaker> makeMatchmaker(const gameservice::Invite &invite) override
    {
        if (!canMakeMatchmaker)
            return nullptr;
        // Only the invite's id is recorded, which tests compare against.
        invites.append(invite.inviteId);
        auto matchmaker = std::make_unique<FakeMatchmaker>();
        lastMatchmaker = matchmaker.get();
        return matchmaker;
    }
    // Answering an invitation is accepted and ignored.
    void answerInvite(const QString &, bool) override { }

    FakeLocalPlayer player;
    QList<gameservice::MatchRequest> requests;
    QStringList invites;
    FakeMatchmaker *lastMatchmaker = nullptr;
    bool canMakeMatchmaker = true;
};
