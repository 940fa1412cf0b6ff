#include "platform/StoredNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace storednumber {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

template <typename Number> bool parseWhole(std::string_view text, Number &out)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

} // namespace

std::optional<int> toInt(std::string_view text)
{
    text = trimmed(text);
    // A plus sign is allowed before a number, not before another sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;

    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    long long integer = 0;
    if (parseWhole(text, integer)) {
        if (integer < lowest || integer > highest)
            return std::nullopt;
        return static_cast<int>(integer);
    }
    // Written by another program as a real number, or too long for a long long (then out of range).
    double real = 0;
    if (!parseWhole(text, real) || !std::isfinite(real) || std::trunc(real) != real)
        return std::nullopt;
    // Compared as doubles before converting: converting a double outside the int's range is undefined.
    if (real < static_cast<double>(lowest) || real > static_cast<double>(highest))
        return std::nullopt;
    return static_cast<int>(real);
}

} // namespace storednumber
