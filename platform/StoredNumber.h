#pragma once

#include <optional>
#include <string_view>

// Numbers read back from the settings file, which anyone can edit. Plain C++, so the sanitizer
// build checks the conversions.
namespace storednumber {

// The whole number `text` holds, when an int can hold it: "12", " -3 ", "+7", "7.0" or "1e1".
// Anything else reads as absent: a fraction, a number outside the int's range (never wrapped or
// clamped into it), infinity, NaN, or text that is not a number.
std::optional<int> toInt(std::string_view text);

} // namespace storednumber
