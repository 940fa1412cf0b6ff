/*
 * Converts a game message to and from JSON text. Encoding builds an ordered object, writing each
 * optional field only when it is set and always writing priority and goneToBackground. It refuses
 * a message type or current player that the raw converters reject. Decoding parses the text and
 * walks it with small readers that check each value's type and throw a DecodeError naming the key.
 * decodeMessage catches that error and the library's own, then returns nothing and puts the text
 * in `error` when given.
 */
#include "match/protocol/MessageCodec.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace {

using Json = nlohmann::json;
// The writer keeps insertion order so the bytes are the same on every device.
using OrderedJson = nlohmann::ordered_json;

// Its own type, so that decodeMessage catches the readers' complaints without catching every
// runtime_error.
struct DecodeError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string &what)
{
    throw DecodeError(what);
}

std::string quoted(std::string_view key)
{
    return "\"" + std::string(key) + "\"";
}

// The value under `key`, or nullptr when the key is missing or null.
const Json *optionalValue(const Json &object, std::string_view key)
{
    const auto it = object.find(key);
    // A null counts as missing. An explicit null in an optional field decodes as unset, and in a
    // required one it fails as missing.
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

const Json &requiredValue(const Json &object, std::string_view key, std::string_view owner)
{
    const Json *value = optionalValue(object, key);
    if (!value)
        fail("the key " + quoted(key) + " is missing in " + std::string(owner));
    return *value;
}

std::int64_t readInteger(const Json &value, std::string_view key)
{
    if (!value.is_number_integer())
        fail("the value of " + quoted(key) + " is not an integer");
    // An unsigned value above the signed maximum, such as 9223372036854775808, would not come back
    // intact from get<int64_t>, so it is refused.
    if (value.is_number_unsigned()
        && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        fail("the value of " + quoted(key) + " does not fit a 64-bit signed integer");
    return value.get<std::int64_t>();
}

bool readFlag(const Json &value, std::string_view key)
{
    if (!value.is_boolean())
        fail("the value of " + quoted(key) + " is not true or false");
    return value.get<bool>();
}

std::optional<bool> optionalFlag(const Json &object, std::string_view key)
{
    if (const Json *value = optionalValue(object, key))
        return readFlag(*value, key);
    return std::nullopt;
}

const Json &requireObject(const Json &value, std::string_view key)
{
    if (!value.is_object())
        fail("the value of " + quoted(key) + " is not an object");
    return value;
}

Coordinate readCoordinate(const Json &object, std::string_view key)
{
    // Checked before row and col are looked up, so a non-object is reported as such rather than as
    // a missing key.
    requireObject(object, key);
    return { readInteger(requiredValue(object, "row", quoted(key)), "row"),
        readInteger(requiredValue(object, "col", quoted(key)), "col") };
}

CodableMove readMove(const Json &object)
{
    requireObject(object, "move");
    // The owner strings name the enclosing key in errors, e.g. the key "row" is missing in
    // "source".
    return { readCoordinate(requiredValue(object, "source", "\"move\""), "source"),
        readCoordinate(requiredValue(object, "destination", "\"move\""), "destination") };
}

GameState readGameState(const Json &object)
{
    requireObject(object, "gameState");
    GameState state;
    state.isPaused = optionalFlag(object, "isPaused");
    state.isGameOver = optionalFlag(object, "isGameOver");
    // currentPlayer may be absent. When present it must be an integer naming a cell state, and an
    // unknown number fails the whole message rather than leaving the field unset.
    if (const Json *player = optionalValue(object, "currentPlayer")) {
        state.currentPlayer = cellStateFromRaw(readInteger(*player, "currentPlayer"));
        if (!state.currentPlayer)
            fail("the value of \"currentPlayer\" is not a cell state");
    }
    state.currentlyPlaying = optionalFlag(object, "currentlyPlaying");
    // priority and goneToBackground are required, matching the writer, which always emits them.
    state.priority = readInteger(requiredValue(object, "priority", "\"gameState\""), "priority");
    state.goneToBackground
        = readFlag(requiredValue(object, "goneToBackground", "\"gameState\""), "goneToBackground");
    return state;
}

GameMessage readMessage(const Json &object)
{
    if (!object.is_object())
        fail("the message is not a JSON object");
    GameMessage message;
    const auto type
        = messageTypeFromRaw(readInteger(requiredValue(object, "messageType", "the message"), "messageType"));
    if (!type)
        fail("the value of \"messageType\" is not a message type");
    message.messageType = *type;
    // move and gameState may be absent; keys the readers do not look up are ignored everywhere.
    if (const Json *move = optionalValue(object, "move"))
        message.move = readMove(*move);
    if (const Json *state = optionalValue(object, "gameState"))
        message.gameState = readGameState(*state);
    return message;
}

OrderedJson writeCoordinate(const Coordinate &coordinate)
{
    OrderedJson object = OrderedJson::object();
    object["row"] = coordinate.row;
    object["col"] = coordinate.col;
    return object;
}

} // namespace

std::optional<std::string> encodeMessage(const GameMessage &message, std::string *error)
{
    auto refuse = [error](const char *what) -> std::optional<std::string> {
        if (error)
            *error = what;
        return std::nullopt;
    };
    // Passing the raw value back through messageTypeFromRaw refuses an enum cast from an
    // out-of-range number before anything is written.
    if (!messageTypeFromRaw(static_cast<std::int64_t>(message.messageType)))
        return refuse("the message type is out of range");

    OrderedJson object = OrderedJson::object();
    // Keys go in the order messageType, move, gameState, and the ordered writer keeps that order
    // in the text.
    object["messageType"] = static_cast<int>(message.messageType);
    if (message.move) {
        OrderedJson move = OrderedJson::object();
        move["source"] = writeCoordinate(message.move->source);
        move["destination"] = writeCoordinate(message.move->destination);
        object["move"] = std::move(move);
    }
    if (const auto &state = message.gameState) {
        OrderedJson json = OrderedJson::object();
        if (state->isPaused)
            json["isPaused"] = *state->isPaused;
        if (state->isGameOver)
            json["isGameOver"] = *state->isGameOver;
        if (state->currentPlayer) {
            // The same round trip for the current player, so an out-of-range value is refused
            // rather than sent.
            if (!cellStateFromRaw(rawValue(*state->currentPlayer)))
                return refuse("the current player is not a cell state");
            json["currentPlayer"] = rawValue(*state->currentPlayer);
        }
        if (state->currentlyPlaying)
            json["currentlyPlaying"] = *state->currentlyPlaying;
        json["priority"] = state->priority;
        json["goneToBackground"] = state->goneToBackground;
        object["gameState"] = std::move(json);
    }
    // dump() without an indent gives compact text with no whitespace.
    return object.dump();
}

std::optional<GameMessage> decodeMessage(std::string_view bytes, std::string *error)
{
    try {
        // Malformed or empty text throws the library's parse exception, which is caught below.
        return readMessage(Json::parse(bytes.begin(), bytes.end()));
    } catch (const Json::exception &exception) {
        if (error)
            *error = exception.what();
    } catch (const DecodeError &exception) {
        if (error)
            *error = exception.what();
    }
    // Reached only after a caught exception; a null `error` drops the reason.
    return std::nullopt;
}
