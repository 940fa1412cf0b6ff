#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The messages between the game and the server: one JSON object per WebSocket text message, with a
// "type" and exactly the fields listed here. Reading is strict: a missing or extra key, a wrong JSON
// type or an out-of-range value makes the whole message unreadable.
namespace protocol::wire {

constexpr int protocolVersion = 1;

// Client to server.
struct Hello
{
    std::string name;
    int version = protocolVersion;
};
struct Find
{
};
struct Cancel
{
};
struct Invite
{
    std::string name;
};
struct Answer
{
    std::string inviteId;
    bool accept = false;
};
struct Join
{
    std::string inviteId;
};
struct Data
{
    std::string payload; // base64
};
struct Leave
{
};
using ClientMessage = std::variant<Hello, Find, Cancel, Invite, Answer, Join, Data, Leave>;

// Server to client.
struct PlayerInfo
{
    std::string id;
    std::string name;
};
struct Welcome
{
    PlayerInfo player;
};
struct Matched
{
    std::string matchId;
    PlayerInfo opponent;
};
struct Invited
{
    std::string inviteId;
    PlayerInfo from;
};
struct InviteSent
{
    std::string inviteId;
    PlayerInfo to;
};
struct InviteAccepted
{
    std::string inviteId;
};
// Why an invitation is over: "declined", "expired", "withdrawn" (the inviter moved on) or
// "unavailable" (the other player left the service).
struct InviteEnded
{
    std::string inviteId;
    std::string reason;
};
struct Relayed
{
    std::string from; // the sender's player id
    std::string payload;
};
struct PeerLeft
{
    std::string player;
};
struct Failure
{
    std::string code;
    std::string message;
};
using ServerMessage = std::variant<Welcome, Matched, Invited, InviteSent, InviteAccepted, InviteEnded,
    Relayed, PeerLeft, Failure>;

// Error codes of `Failure`.
namespace code {
constexpr const char *badMessage = "badMessage";
constexpr const char *badName = "badName";
constexpr const char *badVersion = "badVersion";
constexpr const char *notSignedIn = "notSignedIn";
constexpr const char *alreadySignedIn = "alreadySignedIn";
constexpr const char *unknownPlayer = "unknownPlayer";
constexpr const char *selfInvite = "selfInvite";
constexpr const char *busy = "busy";
constexpr const char *noSuchInvite = "noSuchInvite";
constexpr const char *notInMatch = "notInMatch";
constexpr const char *payloadTooLarge = "payloadTooLarge";
} // namespace code

std::string encode(const ClientMessage &message);
std::string encode(const ServerMessage &message);

std::optional<ClientMessage> parseClient(std::string_view text);
std::optional<ServerMessage> parseServer(std::string_view text);

// Base64 in the standard alphabet with padding; the decoded size of a valid string, or none.
std::optional<std::size_t> base64DecodedSize(std::string_view text);

} // namespace protocol::wire
