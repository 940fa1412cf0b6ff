/*
 * Strict JSON readers and the to_json/from_json pairs for coordinates, moves and cell states. The
 * helpers in protocol::strict check shape one step at a time and throw WireFormatError naming the
 * key. The from_json functions build on these helpers, so a failure deep in a move's coordinate
 * surfaces as the same exception. encodeMove and decodeMove wrap the pair for plain text, and
 * decodeMove turns every failure into none.
 */
#include "protocol/MoveJson.h"

#include <limits>

using nlohmann::json;

namespace protocol::strict {

const json &requireObject(const json &value, std::string_view what)
{
    if (!value.is_object())
        throw WireFormatError(std::string(what) + " is not an object");
    // Returns its argument so the check can sit inline, as objectField does.
    return value;
}

const json &objectField(const json &object, const char *key)
{
    requireObject(object, "container");
    const auto it = object.find(key);
    if (it == object.end())
        throw WireFormatError(std::string("missing key ") + key);
    return requireObject(*it, key);
}

std::int64_t toInt64(const json &value, std::string_view what)
{
    // Floats (3.0 as well as 3.5) are refused: the integer type is part of the format.
    if (!value.is_number_integer())
        throw WireFormatError(std::string(what) + " is not an integer");
    // A non-negative integer that nlohmann stores as unsigned may not fit: 9223372036854775808
    // (2^63) is refused, 2^63 - 1 passes.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw WireFormatError(std::string(what) + " is out of range");
        return static_cast<std::int64_t>(unsignedValue);
    }
    return value.get<std::int64_t>();
}

std::int64_t integerField(const json &object, const char *key)
{
    requireObject(object, "container");
    const auto it = object.find(key);
    if (it == object.end())
        throw WireFormatError(std::string("missing key ") + key);
    return toInt64(*it, key);
}

} // namespace protocol::strict

void to_json(json &out, const Coordinate &coordinate)
{
    // A plain json object sorts its keys, so this writes col before row.
    out = json { { "row", coordinate.row }, { "col", coordinate.col } };
}

void from_json(const json &in, Coordinate &coordinate)
{
    protocol::strict::requireObject(in, "coordinate");
    coordinate = { protocol::strict::integerField(in, "row"), protocol::strict::integerField(in, "col") };
}

void to_json(json &out, const CodableMove &move)
{
    // Sorted keys put destination before source here; MessageCodec writes its own ordered form
    // instead.
    out = json { { "source", move.source }, { "destination", move.destination } };
}

void from_json(const json &in, CodableMove &move)
{
    protocol::strict::requireObject(in, "move");
    // Read both before assigning, so a failed read leaves the target untouched.
    const auto source = protocol::strict::objectField(in, "source").get<Coordinate>();
    const auto destination = protocol::strict::objectField(in, "destination").get<Coordinate>();
    move = { source, destination };
}

void to_json(json &out, CellState state)
{
    out = rawValue(state);
}

void from_json(const json &in, CellState &state)
{
    // A non-integer fails in toInt64 first; an integer the enumeration rejects fails here.
    const auto value = cellStateFromRaw(protocol::strict::toInt64(in, "cell state"));
    if (!value)
        throw WireFormatError("cell state out of range");
    state = *value;
}

std::string encodeMove(const CodableMove &move)
{
    return json(move).dump();
}

std::optional<CodableMove> decodeMove(std::string_view text)
{
    try {
        // parse throws on malformed text and the strict readers throw on a wrong shape; both end
        // as none.
        return json::parse(text).get<CodableMove>();
    } catch (const json::exception &) {
        return std::nullopt;
    } catch (const WireFormatError &) {
        return std::nullopt;
    }
}
