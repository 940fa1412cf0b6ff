/*
 * Unit tests for the server's Router without sockets. Each Client pairs a FakePeer, which records
 * what the router sends and how it closes, with the session id that connect returned. The fixture
 * feeds encoded client messages or raw text through receiveText at a hand-kept time `now`, and
 * passTime moves that time in steps of at most one second, answering every ping and ticking the
 * router so its deadlines fire. Tests cover sign-in and display names, pairing, relaying,
 * invitations and how they end, and the limits that close misbehaving connections; two plain tests
 * check name sanitizing and that every wire message reads back as written.
 */
#include "FakePeer.h"

#include "protocol/DisplayName.h"
#include "server/core/Router.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace server;
namespace displayname = protocol::displayname;
namespace code = protocol::wire::code;

namespace {

struct Client
{
    FakePeer peer;
    SessionId id = 0;
};

class RouterTest : public ::testing::Test
{
protected:
    // Declared before router, so it is initialized first and the router is built from it.
    Limits limits;
    std::unique_ptr<Router> router = std::make_unique<Router>(limits);
    // A deque keeps references to existing elements valid as clients are added, so the Client&
    // returned by connect and signIn stays usable.
    std::deque<Client> clients; // stable addresses
    double now = 0;

    // Builds a fresh router from the new limits, dropping every session of the old one; call it
    // before anyone connects.
    void useLimits(const Limits &l)
    {
        limits = l;
        router = std::make_unique<Router>(limits);
    }

    Client &connect()
    {
        Client &c = clients.emplace_back();
        // The id is 0 when the router turns the connection away, as on a full server.
        c.id = router->connect(c.peer, now);
        return c;
    }

    void say(Client &c, const wire::ClientMessage &m) { router->receiveText(c.id, wire::encode(m), now); }
    void sayRaw(Client &c, std::string_view text) { router->receiveText(c.id, text, now); }

    Client &signIn(const std::string &name)
    {
        Client &c = connect();
        say(c, wire::Hello { name });
        return c;
    }

    // Only for clients that were welcomed; it reads the player id from the last Welcome.
    std::string idOf(const Client &c) { return c.peer.last<wire::Welcome>().value().player.id; }

    std::pair<Client *, Client *> matchedPair(const std::string &a, const std::string &b)
    {
        Client &x = signIn(a);
        Client &y = signIn(b);
        // The second Find pairs the two when no one else is waiting.
        say(x, wire::Find {});
        say(y, wire::Find {});
        return { &x, &y };
    }

    // Lets time pass with every client answering pings.
    void passTime(double seconds)
    {
        // Steps of at most one second, the last one shortened to land on `end`: from 0, passing
        // 2.5 s stops at 1, 2 and 2.5. Every client answers before each tick, so none is dropped
        // for silence.
        const double end = now + seconds;
        while (now < end) {
            now = std::min(end, now + 1.0);
            for (auto &c : clients)
                router->receivePong(c.id, now);
            router->tick(now);
        }
    }

    std::string lastError(const Client &c)
    {
        const auto failure = c.peer.last<wire::Failure>();
        // An empty string when the client got no failure.
        return failure ? failure->code : std::string();
    }
};

TEST_F(RouterTest, SignInGivesEveryPlayerAnIdAndADistinctName)
{
    // A taken name gets the next free number: the second and third Ada are "Ada 2" and "Ada 3".
    Client &a = signIn("Ada");
    Client &b = signIn("Ada");
    Client &c = signIn("Ada");
    const auto wa = a.peer.last<wire::Welcome>().value();
    const auto wb = b.peer.last<wire::Welcome>().value();
    EXPECT_EQ(wa.player.name, "Ada");
    EXPECT_EQ(wb.player.name, "Ada 2");
    EXPECT_EQ(c.peer.last<wire::Welcome>()->player.name, "Ada 3");
    EXPECT_NE(wa.player.id, wb.player.id);

    // The name is free again once its holder leaves.
    router->disconnect(a.id);
    EXPECT_EQ(signIn("Ada").peer.last<wire::Welcome>()->player.name, "Ada");
}

TEST_F(RouterTest, DisplayNamesAreCheckedAtSignIn)
{
    struct Case
    {
        std::string name;
        bool allowed;
    };
    // Names of up to 20 characters pass; rejected are empty and 21-character names, leading,
    // trailing or doubled spaces, control characters, angle brackets, a direction override, a
    // zero-width space and malformed or overlong UTF-8.
    const Case cases[] = {
        { "Ada", true }, { "Zoë Brontë", true }, { "李雷", true }, { "o'Neil-2_x.y", true },
        { std::string(20, 'x'), true }, { "", false }, { std::string(21, 'x'), false }, { " Ada", false },
        { "Ada ", false }, { "A  B", false }, { "Ada\x01", false }, { "Ada\n", false }, { "A<b>", false },
        { "Ada\u202Eevil", false }, // right-to-left override
        { "Ad\u200Ba", false }, // zero-width space
        { "\xC3\x28", false }, // malformed UTF-8
        { "\xC0\xAF", false }, // overlong encoding
    };
    for (const auto &[name, allowed] : cases) {
        Client &c = signIn(name);
        // Each name signs in a new client: an allowed one is welcomed, a refused one gets badName
        // and no Welcome.
        EXPECT_EQ(c.peer.last<wire::Welcome>().has_value(), allowed) << name;
        EXPECT_EQ(lastError(c) == code::badName, !allowed) << name;
    }
}

TEST(DisplayName, SanitizeTurnsAnyInputIntoAValidName)
{
    // Whitespace is trimmed and collapsed, disallowed characters removed, an empty result becomes
    // "Player", and 30 characters are cut to 20; whatever comes out must also pass isValid.
    const std::pair<std::string, std::string> cases[] = {
        { "ada", "ada" },
        { "  Ada\tLovelace  ", "Ada Lovelace" },
        { "root\u202E", "root" },
        { "<>\x01", "Player" },
        { "", "Player" },
        { std::string(30, 'y'), std::string(20, 'y') },
    };
    for (const auto &[raw, expected] : cases) {
        EXPECT_EQ(displayname::sanitize(raw), expected) << raw;
        EXPECT_TRUE(displayname::isValid(displayname::sanitize(raw)));
    }
    // Twenty z plus " 12" would be 23 characters, so the name is cut to 17 to keep the total at
    // 20.
    EXPECT_EQ(displayname::withNumber(std::string(20, 'z'), 12), std::string(17, 'z') + " 12");
}

TEST_F(RouterTest, TwoSearchingPlayersArePairedAndAThirdWaits)
{
    auto [a, b] = matchedPair("Ada", "Bob");
    const auto ma = a->peer.last<wire::Matched>().value();
    const auto mb = b->peer.last<wire::Matched>().value();
    EXPECT_EQ(ma.matchId, mb.matchId);
    EXPECT_EQ(ma.opponent.name, "Bob");
    EXPECT_EQ(mb.opponent.name, "Ada");
    EXPECT_EQ(ma.opponent.id, idOf(*b));

    Client &c = signIn("Cy");
    say(c, wire::Find {});
    // With no one left searching, Cy waits alone and is the one counted as waiting.
    EXPECT_FALSE(c.peer.last<wire::Matched>());
    EXPECT_EQ(router->waitingCount(), 1u);
}

TEST_F(RouterTest, CancelledSearchIsNotPaired)
{
    Client &a = signIn("Ada");
    say(a, wire::Find {});
    // A cancelled search leaves the queue, so Bob finds no one and waits alone.
    say(a, wire::Cancel {});
    Client &b = signIn("Bob");
    say(b, wire::Find {});
    EXPECT_FALSE(a.peer.last<wire::Matched>());
    EXPECT_FALSE(b.peer.last<wire::Matched>());
    EXPECT_EQ(router->waitingCount(), 1u);
}

TEST_F(RouterTest, DataReachesOnlyTheSendersPartnerInOrder)
{
    auto [a, b] = matchedPair("Ada", "Bob");
    auto [c, d] = matchedPair("Cy", "Dee");
    Client &lone = signIn("Eve");
    for (int i = 0; i < 10; ++i)
        say(*a, wire::Data { "AA" + std::to_string(i) + "A" });
    say(*b, wire::Data { "QkJC" });

    const auto toB = b->peer.all<wire::Relayed>();
    // All ten reach Bob, in the order sent and marked as from Ada; Bob's one message reaches Ada,
    // and the other pair hears nothing.
    ASSERT_EQ(toB.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(toB[i].payload, "AA" + std::to_string(i) + "A");
        EXPECT_EQ(toB[i].from, idOf(*a));
    }
    ASSERT_EQ(a->peer.all<wire::Relayed>().size(), 1u);
    EXPECT_TRUE(c->peer.all<wire::Relayed>().empty());
    EXPECT_TRUE(d->peer.all<wire::Relayed>().empty());

    // Someone outside any match reaches no one.
    say(lone, wire::Data { "QkJC" });
    EXPECT_EQ(lastError(lone), code::notInMatch);
    EXPECT_EQ(b->peer.all<wire::Relayed>().size(), 10u);
    EXPECT_EQ(d->peer.all<wire::Relayed>().size(), 0u);
}

TEST_F(RouterTest, LeavingEndsTheMatchForBoth)
{
    auto [a, b] = matchedPair("Ada", "Bob");
    say(*b, wire::Leave {});
    // Leaving tells the partner who left and ends the match, so the partner's next data is refused
    // with notInMatch.
    EXPECT_EQ(a->peer.last<wire::PeerLeft>()->player, idOf(*b));
    say(*a, wire::Data { "QkJC" });
    EXPECT_EQ(lastError(*a), code::notInMatch);
    EXPECT_TRUE(b->peer.all<wire::Relayed>().empty());
    EXPECT_EQ(router->matchCount(), 0u);
}

TEST_F(RouterTest, AcceptedInvitationJoinsTheInvitersMatch)
{
    Client &a = signIn("Ada");
    Client &b = signIn("Bob");
    say(a, wire::Invite { "Bob" });
    const auto invited = b.peer.last<wire::Invited>().value();
    EXPECT_EQ(invited.from.name, "Ada");
    EXPECT_EQ(a.peer.last<wire::InviteSent>()->to.name, "Bob");

    say(b, wire::Answer { invited.inviteId, true });
    // Accepting only tells the inviter; the match is made when the invitee joins, and the
    // invitation is then gone.
    EXPECT_EQ(a.peer.last<wire::InviteAccepted>()->inviteId, invited.inviteId);
    EXPECT_FALSE(a.peer.last<wire::Matched>());

    say(b, wire::Join { invited.inviteId });
    EXPECT_EQ(a.peer.last<wire::Matched>()->opponent.name, "Bob");
    EXPECT_EQ(b.peer.last<wire::Matched>()->opponent.name, "Ada");
    EXPECT_EQ(router->inviteCount(), 0u);
}

TEST_F(RouterTest, InvitationsThatCannotLeadToAMatch)
{
    Client &a = signIn("Ada");
    Client &b = signIn("Bob");
    Client &c = signIn("Cy");

    // Unknown names and inviting oneself are refused with their own codes.
    say(a, wire::Invite { "Nobody" });
    EXPECT_EQ(lastError(a), code::unknownPlayer);
    say(a, wire::Invite { "Ada" });
    EXPECT_EQ(lastError(a), code::selfInvite);

    // Declined.
    say(a, wire::Invite { "Bob" });
    const std::string first = b.peer.last<wire::Invited>()->inviteId;
    say(b, wire::Answer { first, false });
    EXPECT_EQ(a.peer.last<wire::InviteEnded>()->reason, "declined");

    // Someone else cannot answer or join an invitation that is not theirs.
    say(a, wire::Invite { "Bob" });
    const std::string second = b.peer.last<wire::Invited>()->inviteId;
    // Only the invitee may join or answer: a third player gets noSuchInvite for both and no match.
    say(c, wire::Join { second });
    EXPECT_EQ(lastError(c), code::noSuchInvite);
    say(c, wire::Answer { second, false });
    EXPECT_EQ(lastError(c), code::noSuchInvite);
    EXPECT_FALSE(c.peer.last<wire::Matched>());

    // Withdrawn by the inviter's cancel: the invitee is told, and a late join fails.
    say(a, wire::Cancel {});
    EXPECT_EQ(b.peer.last<wire::InviteEnded>()->reason, "withdrawn");
    say(b, wire::Join { second });
    EXPECT_EQ(lastError(b), code::noSuchInvite);
    EXPECT_FALSE(a.peer.last<wire::Matched>());
}

TEST_F(RouterTest, InvitationExpiresForBothSides)
{
    Client &a = signIn("Ada");
    Client &b = signIn("Bob");
    say(a, wire::Invite { "Bob" });
    // One second short of inviteLifetime nothing has ended; the next second ends it as expired for
    // both sides.
    passTime(limits.inviteLifetime - 1);
    EXPECT_FALSE(a.peer.last<wire::InviteEnded>());
    passTime(1);
    EXPECT_EQ(a.peer.last<wire::InviteEnded>()->reason, "expired");
    EXPECT_EQ(b.peer.last<wire::InviteEnded>()->reason, "expired");
}

TEST_F(RouterTest, TooManyInvitationsForOnePlayerAreRefused)
{
    Limits l;
    // With room for two invitations per player, the third inviter of the same target is refused
    // with busy.
    l.maxInvitesPerPlayer = 2;
    useLimits(l);
    signIn("Target");
    Client &a = signIn("A1");
    Client &b = signIn("A2");
    Client &c = signIn("A3");
    say(a, wire::Invite { "Target" });
    say(b, wire::Invite { "Target" });
    say(c, wire::Invite { "Target" });
    EXPECT_TRUE(a.peer.last<wire::InviteSent>());
    EXPECT_EQ(lastError(c), code::busy);
}

TEST_F(RouterTest, VanishedClientIsReportedAndLeavesNothingBehind)
{
    auto [a, b] = matchedPair("Ada", "Bob");
    Client &c = signIn("Cy");
    Client &d = signIn("Dee");
    // Bob is in a match, has an open invitation from Cy, and Dee is searching, so his disconnect
    // has something of each kind to clean up.
    say(c, wire::Invite { "Bob" }); // an invitation to the player who vanishes
    say(d, wire::Find {});

    router->disconnect(b->id);
    EXPECT_EQ(a->peer.last<wire::PeerLeft>()->player, a->peer.last<wire::Matched>()->opponent.id);
    EXPECT_EQ(c.peer.last<wire::InviteEnded>()->reason, "unavailable");
    EXPECT_EQ(router->matchCount(), 0u);
    EXPECT_EQ(router->inviteCount(), 0u);

    // Messages reported for the gone connection are ignored.
    router->receiveText(b->id, wire::encode(wire::Data { "QkJC" }), now);
    router->disconnect(b->id);
    EXPECT_TRUE(a->peer.all<wire::Relayed>().empty());

    // The one still searching vanishes too: the next searcher is not paired with a ghost.
    router->disconnect(d.id);
    Client &e = signIn("Eve");
    say(e, wire::Find {});
    EXPECT_FALSE(e.peer.last<wire::Matched>());
}

TEST_F(RouterTest, SilentClientIsDroppedAfterTheDeadline)
{
    auto [a, b] = matchedPair("Ada", "Bob");
    const double step = 0.5;
    // Half-second steps until one second past silenceDeadline; only Ada answers pings, so Bob is
    // pinged, closed as going away, and Ada hears him leave.
    while (now < limits.silenceDeadline + 1) {
        now += step;
        router->receivePong(a->id, now); // a answers, b has gone quiet
        router->tick(now);
    }
    EXPECT_GT(b->peer.pings, 0);
    EXPECT_EQ(b->peer.closedWith, CloseCode::goingAway);
    EXPECT_FALSE(a->peer.closedWith);
    ASSERT_TRUE(a->peer.last<wire::PeerLeft>());
    // Reported within the deadline plus one tick.
    EXPECT_EQ(router->sessionCount(), 1u);
}

TEST_F(RouterTest, ConnectionThatNeverSignsInIsClosed)
{
    Client &c = connect();
    // Half a second past the sign-in deadline, a connection that never sent Hello is closed as a
    // policy violation.
    passTime(limits.signInDeadline + 0.5);
    EXPECT_EQ(c.peer.closedWith, CloseCode::policyViolation);
}

TEST_F(RouterTest, ClientThatCannotKeepUpIsDisconnectedWithoutHoldingUpOthers)
{
    auto [a, b] = matchedPair("Ada", "Bob");
    auto [c, d] = matchedPair("Cy", "Dee");
    // Bob's peer reports more unsent bytes than the limit, so the next message for him closes his
    // connection as try-again-later, Ada hears he left, and the other pair still exchanges data.
    b->peer.pending = limits.maxOutgoingBytes + 1;
    say(*a, wire::Data { "QkJC" });
    EXPECT_EQ(b->peer.closedWith, CloseCode::tryAgainLater);
    EXPECT_TRUE(a->peer.last<wire::PeerLeft>());
    say(*c, wire::Data { "QkJC" });
    EXPECT_EQ(d->peer.all<wire::Relayed>().size(), 1u);
}

TEST_F(RouterTest, OversizeBinaryAndFloodingConnectionsAreClosed)
{
    Client &big = signIn("Big");
    // One byte over maxMessageBytes closes as too big, and any binary frame as unsupported data.
    sayRaw(big, std::string(limits.maxMessageBytes + 1, ' '));
    EXPECT_EQ(big.peer.closedWith, CloseCode::tooBig);

    Client &binary = signIn("Bin");
    router->receiveBinary(binary.id, now);
    EXPECT_EQ(binary.peer.closedWith, CloseCode::unsupportedData);

    Client &flood = signIn("Flood");
    // One message past the burst in zero time closes the connection; three bursts spread at the
    // allowed rate do not. Only the steady client is left as a session.
    for (int i = 0; i < static_cast<int>(limits.messageBurst) + 1; ++i)
        say(flood, wire::Cancel {});
    EXPECT_EQ(flood.peer.closedWith, CloseCode::policyViolation);

    // The same number spread over time is fine.
    Client &steady = signIn("Steady");
    for (int i = 0; i < static_cast<int>(limits.messageBurst) * 3; ++i) {
        now += 1.0 / limits.messagesPerSecond;
        say(steady, wire::Cancel {});
    }
    EXPECT_FALSE(steady.peer.closedWith);
    EXPECT_EQ(router->sessionCount(), 1u);
}

TEST_F(RouterTest, DataPayloadAboveTheLimitIsRefused)
{
    auto [a, b] = matchedPair("Ada", "Bob");
    // Base64 text whose decoded size is just over maxPayloadBytes: with a limit of 3000 it is
    // (1001 + 1) × 4 = 4008 characters, which decode to 3006 bytes.
    const std::string payload(((limits.maxPayloadBytes + 3) / 3 + 1) * 4, 'A');
    say(*a, wire::Data { payload });
    EXPECT_EQ(lastError(*a), code::payloadTooLarge);
    EXPECT_TRUE(b->peer.all<wire::Relayed>().empty());
}

TEST_F(RouterTest, FramesOutsideTheProtocolAreRejectedAndRepeatOffendersClosed)
{
    // Not JSON, wrong shapes, unknown types, extra or mistyped fields, Hello after sign-in, and
    // invalid or missing base64 payloads.
    const std::string bad[] = {
        "not json",
        "[]",
        "{}",
        R"({"type":"teleport"})",
        R"({"type":"find","extra":1})",
        R"({"type":"invite","name":7})",
        R"({"type":"answer","inviteId":"i1","accept":"yes"})",
        R"({"type":"hello","name":"Ada"})",
        R"({"type":"data","payload":"not base64!"})",
        R"({"type":"data","payload":"QkJ=QkJC"})",
        R"({"type":"data"})",
    };
    for (const auto &frame : bad) {
        Client &c = signIn("Tester");
        sayRaw(c, frame);
        // The first bad frame is refused with badMessage and the connection stays open; after two
        // more it is closed as a protocol error, so every tester ends closed.
        EXPECT_EQ(lastError(c), code::badMessage) << frame;
        EXPECT_FALSE(c.peer.closedWith) << frame;
        sayRaw(c, frame);
        sayRaw(c, frame);
        EXPECT_EQ(c.peer.closedWith, CloseCode::protocolError) << frame;
    }
    EXPECT_EQ(router->sessionCount(), 0u);
}

TEST_F(RouterTest, NothingButSignInBeforeSigningIn)
{
    Client &c = connect();
    // Before Hello, other messages are refused with notSignedIn without closing; a Hello with an
    // unsupported version gets badVersion and closes the connection.
    say(c, wire::Find {});
    EXPECT_EQ(lastError(c), code::notSignedIn);
    say(c, wire::Hello { "Ada", 99 });
    EXPECT_EQ(lastError(c), code::badVersion);
    EXPECT_EQ(c.peer.closedWith, CloseCode::protocolError);
}

TEST_F(RouterTest, FullServerTurnsNewConnectionsAway)
{
    Limits l;
    l.maxSessions = 2;
    useLimits(l);
    connect();
    connect();
    // With two sessions allowed, the third connection gets id 0 and is closed as try-again-later.
    Client &third = connect();
    EXPECT_EQ(third.id, 0u);
    EXPECT_EQ(third.peer.closedWith, CloseCode::tryAgainLater);
}

TEST(Wire, EveryMessageReadsBackAsWritten)
{
    const wire::ClientMessage client[] = {
        wire::Hello { "Ada", 1 },
        wire::Find {},
        wire::Cancel {},
        wire::Invite { "Bob" },
        wire::Answer { "i1", true },
        wire::Join { "i2" },
        wire::Data { "QkJD" },
        wire::Leave {},
    };
    for (const auto &m : client)
        EXPECT_EQ(wire::encode(*wire::parseClient(wire::encode(m))), wire::encode(m));
    const wire::ServerMessage server[] = {
        wire::Welcome { { "p1", "Ada" } },
        wire::Matched { "m1", { "p2", "Bob" } },
        wire::Invited { "i1", { "p2", "Bob" } },
        wire::InviteSent { "i1", { "p2", "Bob" } },
        wire::InviteAccepted { "i1" },
        wire::InviteEnded { "i1", "declined" },
        wire::Relayed { "p1", "" },
        wire::PeerLeft { "p1" },
        wire::Failure { "busy", "later" },
    };
    for (const auto &m : server)
        EXPECT_EQ(wire::encode(*wire::parseServer(wire::encode(m))), wire::encode(m));
}

} // namespace
