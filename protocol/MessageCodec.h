#pragma once

#include "protocol/GameMessage.h"

#include <optional>
#include <string>
#include <string_view>

// The wire form of a message: one compact JSON object, UTF-8, keys in declaration order, absent
// optional fields left out (never null). These plain functions report a failure through `error`;
// the application's wrappers print the console line.

// Fails only for a value no reader would accept (a message type or cell state out of range).
std::optional<std::string> encodeMessage(const GameMessage &message, std::string *error);

// Strict: a missing or null required key, a wrong JSON type, an out-of-range enumeration value or a
// number that is not a 64-bit integer fails the whole message. For optional keys a null reads as
// absent, and keys this reader does not know are ignored.
std::optional<GameMessage> decodeMessage(std::string_view bytes, std::string *error);
