#pragma once

#include <optional>
#include <string_view>

namespace protocol::utf8 {

// Decodes one UTF-8 sequence at `pos`, advancing it; none for malformed or overlong input.
std::optional<char32_t> next(std::string_view s, std::size_t &pos);

// Whether all of `s` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool isValid(std::string_view s);

} // namespace protocol::utf8
