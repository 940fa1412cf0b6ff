#pragma once

#include "engine/Types.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The wire form of a move and of a cell state. Reading is strict: a missing key, a value of the wrong
// JSON type, a number that is not an integer (3.0 included) or one out of range is an error; keys
// nobody asked for are ignored. Writing gives compact JSON with exactly the specified keys.
//
// to_json/from_json are found by nlohmann::json through argument-dependent lookup, so a message that
// carries a move can write `json["move"] = move` and `message.at("move").get<CodableMove>()`.

struct WireFormatError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

namespace protocol::strict {

// Throw WireFormatError unless `value` is an object / the field exists with the required type.
const nlohmann::json &requireObject(const nlohmann::json &value, std::string_view what);
const nlohmann::json &objectField(const nlohmann::json &object, const char *key);
std::int64_t integerField(const nlohmann::json &object, const char *key);
std::int64_t toInt64(const nlohmann::json &value, std::string_view what);

} // namespace protocol::strict

void to_json(nlohmann::json &json, const Coordinate &coordinate);
void from_json(const nlohmann::json &json, Coordinate &coordinate);
void to_json(nlohmann::json &json, const CodableMove &move);
void from_json(const nlohmann::json &json, CodableMove &move);
// A cell state travels as its raw value, a bare integer; 0..5 only.
void to_json(nlohmann::json &json, CellState state);
void from_json(const nlohmann::json &json, CellState &state);

std::string encodeMove(const CodableMove &move);
// None for anything that is not exactly a move (bad JSON included); never throws.
std::optional<CodableMove> decodeMove(std::string_view text);
