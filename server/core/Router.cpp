/*
 * Holds every client session and makes all its decisions: sign-in, a waiting queue for random
 * matches, invitations by display name, two-player matches and relaying data between partners.
 * Sessions are keyed by id, and callers pass the time in as seconds. Most entry points end with
 * closePending(), so closes queued by closeLater() during the work are carried out once the work
 * is done. find() hides sessions that are closing, so the helpers never send to or pair a session
 * on its way out.
 */
#include "server/core/Router.h"

#include "protocol/DisplayName.h"

#include <vector>

namespace server {

namespace displayname = protocol::displayname;

Router::Router(Limits limits)
    : m_limits(limits)
{ }

SessionId Router::connect(Peer &peer, double now)
{
    // At the limit the peer is closed at once and 0 is returned, which the transport treats as a
    // refusal.
    if (m_sessions.size() >= m_limits.maxSessions) {
        peer.close(CloseCode::tryAgainLater, "server full");
        return 0;
    }
    const SessionId id = m_nextSession++;
    Session &s = m_sessions[id];
    s.id = id;
    s.peer = &peer;
    s.bucket = TokenBucket(m_limits.messagesPerSecond, m_limits.messageBurst, now);
    // Sign-in, silence and ping timing all count from the moment of connection.
    s.connectedAt = s.lastHeard = s.lastPing = now;
    return id;
}

void Router::receiveText(SessionId id, std::string_view text, double now)
{
    Session *s = find(id);
    if (!s)
        return;
    // Any text counts as a sign of life, even text that is then rejected.
    s->lastHeard = now;
    // Size and rate are checked before parsing, so an oversized or flooding client is closed
    // outright, while an unreadable message only adds a strike.
    if (text.size() > m_limits.maxMessageBytes) {
        closeLater(*s, CloseCode::tooBig, "message too large");
    } else if (!s->bucket.take(now)) {
        closeLater(*s, CloseCode::policyViolation, "too many messages");
    } else if (const auto message = wire::parseClient(text); !message) {
        strike(*s, wire::code::badMessage, "unreadable message");
    } else if (!s->signedIn && !std::holds_alternative<wire::Hello>(*message)) {
        strike(*s, wire::code::notSignedIn, "sign in first");
    } else {
        // Dispatches to the handle() overload for the parsed message type.
        std::visit([&](const auto &m) { handle(*s, m, now); }, *message);
    }
    closePending();
}

void Router::receiveBinary(SessionId id, double)
{
    // Any binary message closes the session.
    if (Session *s = find(id))
        closeLater(*s, CloseCode::unsupportedData, "text messages only");
    closePending();
}

void Router::receivePong(SessionId id, double now)
{
    if (Session *s = find(id))
        s->lastHeard = now;
}

void Router::disconnect(SessionId id)
{
    if (Session *s = find(id)) {
        // The transport is already gone, so forget() runs without calling close(); closePending()
        // still handles other sessions that informing partners may have marked.
        forget(*s);
        closePending();
    }
}

void Router::tick(double now)
{
    // Each session gets at most one action per tick, in this order: sign-in deadline, silence
    // deadline, then a ping. For example, with pingInterval 20 and lastPing 0, a tick at 20 pings
    // and sets lastPing to 20.
    for (auto &[id, s] : m_sessions) {
        if (s.closing)
            continue;
        if (!s.signedIn && now - s.connectedAt > m_limits.signInDeadline) {
            closeLater(s, CloseCode::policyViolation, "no sign-in");
        } else if (now - s.lastHeard > m_limits.silenceDeadline) {
            closeLater(s, CloseCode::goingAway, "no answer");
        } else if (now - s.lastPing >= m_limits.pingInterval) {
            s.lastPing = now;
            s.peer->ping();
        }
    }
    // Expired ids are collected first so the loop over m_invites never erases while iterating.
    std::vector<std::string> expired;
    for (const auto &[inviteId, invite] : m_invites) {
        if (invite.expiresAt <= now)
            expired.push_back(inviteId);
    }
    for (const auto &inviteId : expired) {
        // Copied because erasing invalidates any reference into the map.
        const Invitation invite = m_invites.at(inviteId);
        m_invites.erase(inviteId);
        if (Session *from = find(invite.from)) {
            from->outgoingInvite.clear();
            send(*from, wire::InviteEnded { inviteId, "expired" });
        }
        if (Session *to = find(invite.to))
            send(*to, wire::InviteEnded { inviteId, "expired" });
    }
    closePending();
}

// --- one handler per message type ---

void Router::handle(Session &s, const wire::Hello &m, double)
{
    if (s.signedIn)
        return strike(s, wire::code::alreadySignedIn, "already signed in");
    // A version mismatch sends a Failure and then closes instead of adding a strike.
    if (m.version != wire::protocolVersion) {
        fail(s, wire::code::badVersion, "unsupported protocol version");
        return closeLater(s, CloseCode::protocolError, "unsupported protocol version");
    }
    if (!displayname::isValid(m.name))
        return strike(s, wire::code::badName, "display name not allowed");
    s.signedIn = true;
    // The player id follows from the session id: session 7 becomes "p7".
    s.playerId = "p" + std::to_string(s.id);
    s.name = uniqueName(m.name);
    m_names[s.name] = s.id;
    send(s, wire::Welcome { info(s) });
}

void Router::handle(Session &s, const wire::Find &, double)
{
    // Leaving the queue, the invite and the match first keeps a client in at most one of them.
    leaveEverything(s);
    // Queue entries whose session is gone or closing are discarded, and the first live one is
    // paired with this client.
    while (!m_waiting.empty()) {
        Session *other = find(m_waiting.front());
        m_waiting.pop_front();
        if (other && !other->closing) {
            other->waiting = false;
            return startMatch(*other, s);
        }
    }
    s.waiting = true;
    m_waiting.push_back(s.id);
}

void Router::handle(Session &s, const wire::Cancel &, double)
{
    leaveQueue(s);
    withdrawInvite(s, "withdrawn");
}

void Router::handle(Session &s, const wire::Invite &m, double now)
{
    Session *target = findByName(m.name);
    if (!target)
        return fail(s, wire::code::unknownPlayer, "no such player");
    if (target == &s)
        return fail(s, wire::code::selfInvite, "cannot invite yourself");
    // Counts open invitations addressed to the target. For example, with a limit of 3 and three
    // already open, the new one fails as busy.
    std::size_t waitingForTarget = 0;
    for (const auto &[id, invite] : m_invites)
        waitingForTarget += invite.to == target->id ? 1 : 0;
    if (waitingForTarget >= m_limits.maxInvitesPerPlayer)
        return fail(s, wire::code::busy, "player has too many invitations");

    // Done only after every check passes, so a refused invitation leaves the inviter's current
    // state untouched.
    leaveEverything(s);
    const std::string inviteId = "i" + std::to_string(m_nextInvite++);
    m_invites[inviteId] = Invitation { s.id, target->id, false, now + m_limits.inviteLifetime };
    s.outgoingInvite = inviteId;
    send(*target, wire::Invited { inviteId, info(s) });
    send(s, wire::InviteSent { inviteId, info(*target) });
}

void Router::handle(Session &s, const wire::Answer &m, double now)
{
    const auto it = m_invites.find(m.inviteId);
    // Only the invitee can answer an invitation.
    if (it == m_invites.end() || it->second.to != s.id)
        return fail(s, wire::code::noSuchInvite, "invitation no longer open");
    Session *inviter = find(it->second.from);
    if (!m.accept) {
        m_invites.erase(it);
        if (inviter) {
            inviter->outgoingInvite.clear();
            send(*inviter, wire::InviteEnded { m.inviteId, "declined" });
        }
        return;
    }
    // Accepting keeps the invitation open with a renewed lifetime until Join or expiry.
    it->second.accepted = true;
    it->second.expiresAt = now + m_limits.inviteLifetime;
    if (inviter)
        send(*inviter, wire::InviteAccepted { m.inviteId });
}

void Router::handle(Session &s, const wire::Join &m, double)
{
    const auto it = m_invites.find(m.inviteId);
    if (it == m_invites.end() || it->second.to != s.id)
        return fail(s, wire::code::noSuchInvite, "invitation no longer open");
    Session *inviter = find(it->second.from);
    // Erased before the inviter check, so the invitation is gone whether or not the match starts.
    m_invites.erase(it);
    if (!inviter || inviter->closing)
        return fail(s, wire::code::noSuchInvite, "invitation no longer open");
    inviter->outgoingInvite.clear();
    leaveEverything(s);
    startMatch(*inviter, s);
}

void Router::handle(Session &s, const wire::Data &m, double)
{
    // Invalid base64 and oversized payloads both count as a strike.
    const auto size = wire::base64DecodedSize(m.payload);
    if (!size || *size > m_limits.maxPayloadBytes)
        return strike(s, wire::code::payloadTooLarge, "data too large");
    // Membership is checked on both sides of the match record, so a stale or forged match number
    // in a session can never reach another match.
    const auto it = m_matches.find(s.match);
    if (s.match == 0 || it == m_matches.end())
        return fail(s, wire::code::notInMatch, "not in a match");
    const Match &match = it->second;
    // The sender's slot decides the partner's slot. If the partner is gone, the data is dropped
    // silently.
    const bool first = match.players[0] == s.id;
    if (!first && match.players[1] != s.id)
        return fail(s, wire::code::notInMatch, "not in a match");
    Session *partner = find(match.players[first ? 1 : 0]);
    if (partner)
        send(*partner, wire::Relayed { s.playerId, m.payload });
}

void Router::handle(Session &s, const wire::Leave &, double)
{
    leaveMatch(s);
}

// --- helpers ---

Router::Session *Router::find(SessionId id)
{
    const auto it = m_sessions.find(id);
    // A closing session counts as absent.
    if (it == m_sessions.end() || it->second.closing)
        return nullptr;
    return &it->second;
}

Router::Session *Router::findByName(const std::string &name)
{
    const auto it = m_names.find(name);
    return it == m_names.end() ? nullptr : find(it->second);
}

std::string Router::uniqueName(const std::string &name) const
{
    // Tries numbers from 2 upward until a name is free. For example, if both the name and its
    // number-2 form are taken, number 3 is tried next.
    if (!m_names.count(name))
        return name;
    for (int number = 2;; ++number) {
        std::string candidate = displayname::withNumber(name, number);
        if (!m_names.count(candidate))
            return candidate;
    }
}

void Router::send(Session &s, const wire::ServerMessage &message)
{
    if (s.closing)
        return;
    s.peer->sendText(wire::encode(message));
    // The backlog is checked after queueing, so a client whose unsent bytes pass maxOutgoingBytes
    // is marked for closing.
    if (s.peer->pendingBytes() > m_limits.maxOutgoingBytes)
        closeLater(s, CloseCode::tryAgainLater, "client too slow");
}

void Router::fail(Session &s, const char *code, const std::string &message)
{
    send(s, wire::Failure { code, message });
}

void Router::strike(Session &s, const char *code, const std::string &message)
{
    fail(s, code, message);
    // For example, with maxProtocolStrikes 3 the third bad message also closes the session.
    if (++s.strikes >= m_limits.maxProtocolStrikes)
        closeLater(s, CloseCode::protocolError, "too many bad messages");
}

void Router::closeLater(Session &s, CloseCode code, const std::string &reason)
{
    // Only the first close request counts, along with its code and reason.
    if (s.closing)
        return;
    s.closing = std::make_pair(code, reason);
    m_closing.push_back(s.id);
}

// Closing is deferred to the end of each entry point so that telling one client about another's
// departure can itself close a slow client without the router re-entering itself.
void Router::closePending()
{
    // forget() can send to other sessions, which can queue further closes on this same queue, so
    // the loop runs until the queue is empty.
    while (!m_closing.empty()) {
        const SessionId id = m_closing.front();
        m_closing.pop_front();
        const auto it = m_sessions.find(id);
        // The session may already be gone, for example through disconnect().
        if (it == m_sessions.end())
            continue;
        Session &s = it->second;
        // Peer and reason are taken before forget() erases the session. close() comes after,
        // matching the Peer contract.
        Peer *peer = s.peer;
        const auto [code, reason] = *s.closing;
        forget(s);
        peer->close(code, reason);
    }
}

void Router::leaveEverything(Session &s)
{
    leaveQueue(s);
    withdrawInvite(s, "withdrawn");
    leaveMatch(s);
}

void Router::leaveQueue(Session &s)
{
    // The flag saves scanning the deque for a session that is not waiting.
    if (!s.waiting)
        return;
    s.waiting = false;
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        if (*it == s.id) {
            m_waiting.erase(it);
            return;
        }
    }
}

void Router::withdrawInvite(Session &s, const char *reason)
{
    if (s.outgoingInvite.empty())
        return;
    const auto it = m_invites.find(s.outgoingInvite);
    // Cleared before the lookup, so even a stale id leaves the session with no outgoing invite.
    s.outgoingInvite.clear();
    if (it == m_invites.end())
        return;
    const std::string inviteId = it->first;
    const SessionId to = it->second.to;
    m_invites.erase(it);
    if (Session *invitee = find(to))
        send(*invitee, wire::InviteEnded { inviteId, reason });
}

void Router::leaveMatch(Session &s)
{
    if (s.match == 0)
        return;
    const auto it = m_matches.find(s.match);
    s.match = 0;
    if (it == m_matches.end())
        return;
    const Match match = it->second;
    m_matches.erase(it);
    for (SessionId id : match.players) {
        if (id == s.id)
            continue;
        if (Session *partner = find(id)) {
            // With its match reset, the partner's later Data fails with notInMatch.
            partner->match = 0;
            send(*partner, wire::PeerLeft { s.playerId });
        }
    }
}

void Router::endInvitesTo(Session &s)
{
    for (auto it = m_invites.begin(); it != m_invites.end();) {
        if (it->second.to != s.id) {
            ++it;
            continue;
        }
        const std::string inviteId = it->first;
        const SessionId from = it->second.from;
        // erase returns the next iterator, keeping the loop valid.
        it = m_invites.erase(it);
        if (Session *inviter = find(from)) {
            inviter->outgoingInvite.clear();
            send(*inviter, wire::InviteEnded { inviteId, "unavailable" });
        }
    }
}

void Router::startMatch(Session &a, Session &b)
{
    const std::uint64_t id = m_nextMatch++;
    m_matches[id] = Match { { a.id, b.id } };
    a.match = b.match = id;
    const std::string matchId = "m" + std::to_string(id);
    send(a, wire::Matched { matchId, info(b) });
    send(b, wire::Matched { matchId, info(a) });
}

void Router::forget(Session &s)
{
    leaveQueue(s);
    // The invitee is told "unavailable" rather than "withdrawn", and invitations to this session
    // end the same way.
    withdrawInvite(s, "unavailable");
    endInvitesTo(s);
    leaveMatch(s);
    if (s.signedIn) {
        const auto it = m_names.find(s.name);
        // The name is released only if it still maps to this session.
        if (it != m_names.end() && it->second == s.id)
            m_names.erase(it);
    }
    // The session is erased last, and `s` dangles after this line.
    m_sessions.erase(s.id);
}

} // namespace server
