/*
 * Decodes UTF-8 one code point at a time. It classifies the lead byte, folds in each continuation
 * byte six bits at a time, then rejects overlong forms, surrogates and values past U+10FFFF;
 * isValid runs next until the end of the string.
 */
#include "protocol/Utf8.h"

namespace protocol::utf8 {

std::optional<char32_t> next(std::string_view s, std::size_t &pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads s[pos] unchecked, so pos must be below s.size(); isValid only calls it that way.
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return std::nullopt;
    }
    // A sequence cut off by the end of the string fails and moves pos to the end.
    if (pos + extra >= s.size()) {
        pos = s.size();
        return std::nullopt;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            // pos stops at the byte that was not a continuation, so the next call reads it as a
            // lead byte.
            pos += i;
            return std::nullopt;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    // Indexed by extra: C0 80 decodes to 0, which is under 0x80, so this overlong form is refused.
    static constexpr char32_t smallest[] = { 0, 0x80, 0x800, 0x10000 };
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return cp;
}

bool isValid(std::string_view s)
{
    std::size_t pos = 0;
    while (pos < s.size())
        if (!next(s, pos))
            return false;
    return true;
}

} // namespace protocol::utf8
