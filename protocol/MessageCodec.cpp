/*
 * Turns a GameMessage into its compact JSON text and back. Decoding parses with nlohmann::json,
 * then readMessage and readGameState pull out each field, and moves, cell states and integers go
 * to the strict readers. Any WireFormatError or json exception becomes an empty result, with the
 * reason written to `error`. Encoding builds an ordered_json, so keys come out in the order they
 * are written: messageType, move, gameState, and inside gameState its fields in order, with each
 * unset optional left out. Both directions refuse a message type or current player that the
 * enumeration's raw-value check rejects.
 */
#include "protocol/MessageCodec.h"

#include "protocol/MoveJson.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
// The writer keeps insertion order so the bytes are the same on every device.
using OrderedJson = nlohmann::ordered_json;

// The value under `key`, or nullptr when the key is missing or null: both read as an absent optional.
const Json *optionalValue(const Json &object, const char *key)
{
    // find never throws on an object; a key that is present but null is treated like a missing
    // one, so {"isPaused":null} leaves isPaused unset.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

bool readFlag(const Json &value, const char *key)
{
    // Only a JSON boolean passes; 0, 1 and "true" all throw, and the error names the key.
    if (!value.is_boolean())
        throw WireFormatError(std::string(key) + " is not true or false");
    return value.get<bool>();
}

std::optional<bool> optionalFlag(const Json &object, const char *key)
{
    if (const Json *value = optionalValue(object, key))
        return readFlag(*value, key);
    return std::nullopt;
}

bool requiredFlag(const Json &object, const char *key)
{
    // Unlike optionalFlag, a null here is not skipped: it reaches readFlag and fails as not a
    // boolean.
    const auto it = object.find(key);
    if (it == object.end())
        throw WireFormatError(std::string("missing key ") + key);
    return readFlag(*it, key);
}

// Moves, cell states and integers are read by the engine's strict readers (protocol/MoveJson.h).
GameState readGameState(const Json &object)
{
    protocol::strict::requireObject(object, "gameState");
    GameState state;
    state.isPaused = optionalFlag(object, "isPaused");
    state.isGameOver = optionalFlag(object, "isGameOver");
    if (const Json *player = optionalValue(object, "currentPlayer"))
        state.currentPlayer = player->get<CellState>();
    state.currentlyPlaying = optionalFlag(object, "currentlyPlaying");
    // priority and goneToBackground are required, so a gameState without either one fails the
    // whole message.
    state.priority = protocol::strict::integerField(object, "priority");
    state.goneToBackground = requiredFlag(object, "goneToBackground");
    return state;
}

GameMessage readMessage(const Json &object)
{
    protocol::strict::requireObject(object, "the message");
    GameMessage message;
    // A non-integer messageType throws inside integerField; an integer the enumeration does not
    // know gives none and is refused just below.
    const auto type = messageTypeFromRaw(protocol::strict::integerField(object, "messageType"));
    if (!type)
        throw WireFormatError("messageType is not a message type");
    message.messageType = *type;
    if (const Json *move = optionalValue(object, "move"))
        message.move = move->get<CodableMove>();
    if (const Json *state = optionalValue(object, "gameState"))
        message.gameState = readGameState(*state);
    return message;
}

// The engine writes a move into a plain json object, which sorts its keys; a message lists "source"
// before "destination" and "row" before "col", so it writes its move in that order itself.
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
    // Writes the reason only when the caller gave somewhere to put it, then returns the empty
    // result.
    auto refuse = [error](const char *what) -> std::optional<std::string> {
        if (error)
            *error = what;
        return std::nullopt;
    };
    // Passes the value through the same raw-value check the reader uses, so a message type outside
    // the enumeration's range is refused rather than written.
    if (!messageTypeFromRaw(static_cast<std::int64_t>(message.messageType)))
        return refuse("the message type is out of range");

    OrderedJson object = OrderedJson::object();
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
    // dump() with no indent gives the compact single-line form.
    return object.dump();
}

std::optional<GameMessage> decodeMessage(std::string_view bytes, std::string *error)
{
    try {
        // Malformed text and wrong types inside the json library throw json exceptions, while the
        // strict readers throw WireFormatError; both are caught below and reported through
        // `error`.
        return readMessage(Json::parse(bytes.begin(), bytes.end()));
    } catch (const Json::exception &exception) {
        if (error)
            *error = exception.what();
    } catch (const WireFormatError &exception) {
        if (error)
            *error = exception.what();
    }
    return std::nullopt;
}
