/*
 * Encodes the lobby protocol's client and server messages as JSON objects tagged with a "type"
 * string, and parses them back strictly. Encoding visits the variant, serialises the alternative
 * with its to_json and adds the type. Parsing first opens the text as an object with a string
 * type. A Reader then takes each expected field with its type and size limit and counts the keys
 * it used, so finish refuses a message with a missing, mistyped, oversized or unknown field.
 * parseClient and parseServer share this machinery and differ in the types they accept.
 */
#include "protocol/Wire.h"

#include <nlohmann/json.hpp>

namespace protocol::wire {

// Field names on the wire are the member names.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerInfo, id, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Hello, name, version)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Invite, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Answer, inviteId, accept)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Join, inviteId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Data, payload)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Welcome, player)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Matched, matchId, opponent)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Invited, inviteId, from)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InviteSent, inviteId, to)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InviteAccepted, inviteId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InviteEnded, inviteId, reason)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Relayed, from, payload)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PeerLeft, player)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Failure, code, message)
void to_json(nlohmann::json &, const Find &) { }
// Find, Cancel and Leave carry nothing but their type, so their to_json adds no field.
void to_json(nlohmann::json &, const Cancel &) { }
void to_json(nlohmann::json &, const Leave &) { }

namespace {

using nlohmann::json;

constexpr std::size_t maxNameBytes = 80; // 20 characters of at most 4 bytes
constexpr std::size_t maxIdBytes = 32;
constexpr std::size_t maxTextBytes = 256;
// The largest size_t, so the size test in string never refuses a value read with it.
constexpr std::size_t unlimited = static_cast<std::size_t>(-1);

// Reads the fields of one object and notices anything missing, mistyped or left over.
class Reader
{
public:
    explicit Reader(const json &object)
        : m_object(object)
    { }

    std::string string(const char *key, std::size_t maxBytes)
    {
        const json *value = find(key);
        // A failure only clears m_ok and returns an empty value, so reading goes on and the caller
        // checks once through complete().
        if (!value || !value->is_string() || value->get_ref<const std::string &>().size() > maxBytes) {
            m_ok = false;
            return {};
        }
        return value->get<std::string>();
    }

    bool boolean(const char *key)
    {
        const json *value = find(key);
        if (!value || !value->is_boolean()) {
            m_ok = false;
            return false;
        }
        return value->get<bool>();
    }

    std::int64_t integer(const char *key)
    {
        const json *value = find(key);
        // A float such as 1.0 counts as mistyped.
        if (!value || !value->is_number_integer()) {
            m_ok = false;
            return 0;
        }
        return value->get<std::int64_t>();
    }

    PlayerInfo player(const char *key)
    {
        const json *value = find(key);
        if (!value || !value->is_object()) {
            m_ok = false;
            return {};
        }
        // A nested object gets its own Reader, so an extra or bad key inside the player fails the
        // outer read without counting against the outer object's keys.
        Reader inner(*value);
        PlayerInfo info { inner.string("id", maxIdBytes), inner.string("name", maxNameBytes) };
        m_ok = m_ok && inner.complete();
        return info;
    }

    // Every field was read, correctly, and there are no others.
    bool complete() const { return m_ok && m_used == m_object.size(); }

private:
    const json *find(const char *key)
    {
        // Each successful lookup counts one used key. Each key is looked up once and a JSON
        // object's keys are unique, so m_used equals the object's size only when no unknown key is
        // present: {"type":"find","x":1} counts 1 of 2 and is refused.
        const auto it = m_object.find(key);
        if (it == m_object.end())
            return nullptr;
        ++m_used;
        return &*it;
    }

    const json &m_object;
    std::size_t m_used = 0;
    bool m_ok = true;
};

std::string dump(const json &value)
{
    // The replace handler writes U+FFFD for invalid UTF-8 in a string instead of throwing, so
    // encoding always yields text.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Parses one JSON object and hands back its "type"; none for anything else.
std::optional<std::pair<json, std::string>> open(std::string_view text)
{
    // With exceptions turned off, a parse error yields a discarded value rather than throwing.
    json value = json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    const auto it = value.find("type");
    if (it == value.end() || !it->is_string())
        return std::nullopt;
    std::string type = it->get<std::string>();
    return std::make_pair(std::move(value), std::move(type));
}

template <typename Message> std::optional<Message> finish(const Reader &reader, Message message)
{
    if (!reader.complete())
        return std::nullopt;
    return message;
}

// The "type" of each message on the wire.
const char *typeOf(const Hello &)
{
    return "hello";
}
const char *typeOf(const Find &)
{
    return "find";
}
const char *typeOf(const Cancel &)
{
    return "cancel";
}
const char *typeOf(const Invite &)
{
    return "invite";
}
const char *typeOf(const Answer &)
{
    return "answer";
}
const char *typeOf(const Join &)
{
    return "join";
}
const char *typeOf(const Data &)
{
    return "data";
}
const char *typeOf(const Leave &)
{
    return "leave";
}
const char *typeOf(const Welcome &)
{
    return "welcome";
}
const char *typeOf(const Matched &)
{
    return "matched";
}
const char *typeOf(const Invited &)
{
    return "invited";
}
const char *typeOf(const InviteSent &)
{
    return "inviteSent";
}
const char *typeOf(const InviteAccepted &)
{
    return "inviteAccepted";
}
const char *typeOf(const InviteEnded &)
{
    return "inviteEnded";
}
// A relayed message shares the type "data" with the client's Data; only the direction of travel
// tells them apart.
const char *typeOf(const Relayed &)
{
    return "data";
}
const char *typeOf(const PeerLeft &)
{
    return "peerLeft";
}
const char *typeOf(const Failure &)
{
    return "error";
}

template <typename Message> std::string tagged(const Message &message)
{
    json value = json::object();
    // type is set after to_json, so it always names the alternative; the plain json object sorts
    // all keys when dumped.
    to_json(value, message);
    value["type"] = typeOf(message);
    return dump(value);
}

} // namespace

std::string encode(const ClientMessage &message)
{
    return std::visit([](const auto &m) { return tagged(m); }, message);
}

std::string encode(const ServerMessage &message)
{
    return std::visit([](const auto &m) { return tagged(m); }, message);
}

// Each branch reads the fields of its type in turn, then finish checks them all at once.
std::optional<ClientMessage> parseClient(std::string_view text)
{
    auto opened = open(text);
    if (!opened)
        return std::nullopt;
    const auto &[value, type] = *opened;
    Reader r(value);
    // Reading type marks it as used, so complete() accounts for it, and refuses a type longer than
    // 32 bytes.
    r.string("type", maxIdBytes);
    if (type == "hello") {
        Hello m;
        m.name = r.string("name", maxNameBytes);
        // A missing or mistyped version reads as 0 and is refused by the range check, as is
        // anything outside 1..1000.
        const auto version = r.integer("version");
        if (version < 1 || version > 1000)
            return std::nullopt;
        m.version = static_cast<int>(version);
        return finish<ClientMessage>(r, m);
    }
    if (type == "find")
        return finish<ClientMessage>(r, Find {});
    if (type == "cancel")
        return finish<ClientMessage>(r, Cancel {});
    // The Reader runs while the argument is built, before finish checks the result.
    if (type == "invite")
        return finish<ClientMessage>(r, Invite { r.string("name", maxNameBytes) });
    if (type == "answer") {
        Answer m;
        m.inviteId = r.string("inviteId", maxIdBytes);
        m.accept = r.boolean("accept");
        return finish<ClientMessage>(r, m);
    }
    if (type == "join")
        return finish<ClientMessage>(r, Join { r.string("inviteId", maxIdBytes) });
    if (type == "data") {
        Data m { r.string("payload", unlimited) };
        // The payload must be well-formed padded base64; an empty string decodes to size 0 and
        // passes.
        if (!base64DecodedSize(m.payload))
            return std::nullopt;
        return finish<ClientMessage>(r, m);
    }
    if (type == "leave")
        return finish<ClientMessage>(r, Leave {});
    return std::nullopt;
}

std::optional<ServerMessage> parseServer(std::string_view text)
{
    auto opened = open(text);
    if (!opened)
        return std::nullopt;
    const auto &[value, type] = *opened;
    Reader r(value);
    // The server side uses the same rule for type as the client side: marked as used and at most
    // 32 bytes.
    r.string("type", maxIdBytes);
    if (type == "welcome")
        return finish<ServerMessage>(r, Welcome { r.player("player") });
    if (type == "matched") {
        Matched m;
        m.matchId = r.string("matchId", maxIdBytes);
        m.opponent = r.player("opponent");
        return finish<ServerMessage>(r, m);
    }
    if (type == "invited") {
        Invited m;
        m.inviteId = r.string("inviteId", maxIdBytes);
        m.from = r.player("from");
        return finish<ServerMessage>(r, m);
    }
    if (type == "inviteSent") {
        InviteSent m;
        m.inviteId = r.string("inviteId", maxIdBytes);
        m.to = r.player("to");
        return finish<ServerMessage>(r, m);
    }
    if (type == "inviteAccepted")
        return finish<ServerMessage>(r, InviteAccepted { r.string("inviteId", maxIdBytes) });
    if (type == "inviteEnded") {
        InviteEnded m;
        m.inviteId = r.string("inviteId", maxIdBytes);
        // The reason is bounded like an id, at 32 bytes.
        m.reason = r.string("reason", maxIdBytes);
        return finish<ServerMessage>(r, m);
    }
    if (type == "data") {
        Relayed m;
        m.from = r.string("from", maxIdBytes);
        m.payload = r.string("payload", unlimited);
        if (!base64DecodedSize(m.payload))
            return std::nullopt;
        return finish<ServerMessage>(r, m);
    }
    if (type == "peerLeft")
        return finish<ServerMessage>(r, PeerLeft { r.string("player", maxIdBytes) });
    if (type == "error") {
        Failure m;
        m.code = r.string("code", maxIdBytes);
        m.message = r.string("message", maxTextBytes);
        return finish<ServerMessage>(r, m);
    }
    return std::nullopt;
}

// Checks the shape and returns the decoded byte count without decoding anything; none for anything
// that is not padded standard base64.
std::optional<std::size_t> base64DecodedSize(std::string_view text)
{
    // Only padded base64 is accepted: each 4 characters carry 3 bytes.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '+' || c == '/';
        if (c == '=') {
            // For an 8-character text, a '=' is allowed only at index 6 or 7.
            if (i + 2 < text.size())
                return std::nullopt; // padding only in the last two places
            ++padding;
        } else if (!alphabet || padding > 0) {
            return std::nullopt;
        }
    }
    // "AAA=" is 4 characters with one '=', giving 4/4*3 - 1 = 2 bytes.
    return text.size() / 4 * 3 - padding;
}

} // namespace protocol::wire
