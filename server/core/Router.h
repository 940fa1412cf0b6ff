#pragma once

#include "protocol/Limits.h"
#include "protocol/Wire.h"
#include "server/core/Peer.h"
#include "server/core/TokenBucket.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

// The router speaks the protocol library's messages and applies its limits.
using protocol::Limits;
namespace wire = protocol::wire;

using SessionId = std::uint64_t;

// Everything the server decides, without a network: sign-in, the waiting queue, invitations,
// matches and the relay of match data. The transport reports what happens on each connection and
// calls `tick` about twice a second; times are seconds on any steady clock.
//
// Nothing a client sends is trusted: every message is read strictly, its size and rate are limited,
// data is relayed only to the sender's own match partner, and a client that misbehaves or cannot
// keep up with what it is sent is disconnected without holding up anyone else.
class Router
{
public:
    explicit Router(Limits limits = {});

    // A new connection. Returns 0, after closing the peer, when the server is full. The peer must
    // stay valid until `disconnect` or until the router closes it.
    SessionId connect(Peer &peer, double now);
    void receiveText(SessionId id, std::string_view text, double now);
    void receiveBinary(SessionId id, double now);
    void receivePong(SessionId id, double now);
    // The connection is gone. Unknown or already closed sessions are ignored.
    void disconnect(SessionId id);
    // Pings quiet clients, drops silent ones and expires invitations.
    void tick(double now);

    const Limits &limits() const { return m_limits; }
    std::size_t sessionCount() const { return m_sessions.size(); }
    std::size_t matchCount() const { return m_matches.size(); }
    std::size_t waitingCount() const { return m_waiting.size(); }
    std::size_t inviteCount() const { return m_invites.size(); }

private:
    struct Session
    {
        SessionId id = 0;
        Peer *peer = nullptr;
        TokenBucket bucket { 0, 0, 0 };
        double connectedAt = 0;
        double lastHeard = 0;
        double lastPing = 0;
        bool signedIn = false;
        std::string playerId;
        std::string name;
        int strikes = 0;
        bool waiting = false;
        std::string outgoingInvite;
        std::uint64_t match = 0;
        std::optional<std::pair<CloseCode, std::string>> closing;
    };
    struct Match
    {
        SessionId players[2] = { 0, 0 };
    };
    struct Invitation
    {
        SessionId from = 0;
        SessionId to = 0;
        bool accepted = false;
        double expiresAt = 0;
    };

    void handle(Session &s, const wire::Hello &m, double now);
    void handle(Session &s, const wire::Find &m, double now);
    void handle(Session &s, const wire::Cancel &m, double now);
    void handle(Session &s, const wire::Invite &m, double now);
    void handle(Session &s, const wire::Answer &m, double now);
    void handle(Session &s, const wire::Join &m, double now);
    void handle(Session &s, const wire::Data &m, double now);
    void handle(Session &s, const wire::Leave &m, double now);

    Session *find(SessionId id);
    Session *findByName(const std::string &name);
    wire::PlayerInfo info(const Session &s) const { return { s.playerId, s.name }; }
    std::string uniqueName(const std::string &name) const;

    void send(Session &s, const wire::ServerMessage &message);
    void fail(Session &s, const char *code, const std::string &message);
    void strike(Session &s, const char *code, const std::string &message);
    void closeLater(Session &s, CloseCode code, const std::string &reason);
    void closePending();

    // Takes the session out of the queue, its own invitation and its match, telling the others.
    void leaveEverything(Session &s);
    void leaveQueue(Session &s);
    void withdrawInvite(Session &s, const char *reason);
    void leaveMatch(Session &s);
    void endInvitesTo(Session &s);
    void startMatch(Session &a, Session &b);
    void forget(Session &s);

    Limits m_limits;
    std::unordered_map<SessionId, Session> m_sessions;
    std::unordered_map<std::string, SessionId> m_names;
    std::unordered_map<std::uint64_t, Match> m_matches;
    std::unordered_map<std::string, Invitation> m_invites;
    std::deque<SessionId> m_waiting;
    std::deque<SessionId> m_closing;
    std::uint64_t m_nextSession = 1;
    std::uint64_t m_nextMatch = 1;
    std::uint64_t m_nextInvite = 1;
};

} // namespace server
