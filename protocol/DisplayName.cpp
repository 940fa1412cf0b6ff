/*
 * Validates, cleans and numbers display names by decoding UTF-8 into code points with utf8::next,
 * testing each against an allow-list and re-encoding; lengths are counted in code points, so
 * maxLength bounds characters, not bytes.
 */
#include "protocol/DisplayName.h"

#include "protocol/Utf8.h"

#include <optional>
#include <vector>

namespace protocol::displayname {
namespace {

using utf8::next;

// UTF-8 encoding by range: 0x41 gives one byte, 0xE9 gives C3 A9, anything from 0x10000 takes four
// bytes.
void append(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ASCII allows only letters, digits, space and - _ . '; from 0xC0 up, everything outside the
// listed blocks passes, so letters of any script do.
bool isAllowedCharacter(char32_t cp)
{
    if (cp < 0x80) {
        return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') || cp == ' '
            || cp == '-' || cp == '_' || cp == '.' || cp == '\'';
    }
    if (cp < 0xC0)
        return false; // C1 controls, no-break space, Latin-1 symbols
    if (cp >= 0x2000 && cp <= 0x206F)
        return false; // spaces, zero-width and bidirectional controls, general punctuation
    if (cp >= 0x3000 && cp <= 0x303F)
        return false; // ideographic space and punctuation
    if (cp >= 0xE000 && cp <= 0xF8FF)
        return false; // private use
    if (cp >= 0xFE00 && cp <= 0xFE0F)
        return false; // variation selectors
    if (cp == 0xFEFF || cp >= 0xFFF0)
        return false; // byte-order mark, specials, everything beyond the basic plane
    return true;
}

// Returns nullopt on the first sequence next rejects, so isValid refuses malformed input instead
// of skipping it.
std::optional<std::vector<char32_t>> decode(std::string_view s)
{
    std::vector<char32_t> out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const auto cp = next(s, pos);
        if (!cp)
            return std::nullopt;
        out.push_back(*cp);
    }
    return out;
}

std::string encode(const std::vector<char32_t> &cps)
{
    std::string out;
    for (char32_t cp : cps)
        append(out, cp);
    return out;
}

} // namespace

bool isValid(std::string_view utf8)
{
    const auto cps = decode(utf8);
    if (!cps || cps->empty() || cps->size() > maxLength)
        return false;
    if (cps->front() == ' ' || cps->back() == ' ')
        return false;
    for (std::size_t i = 0; i < cps->size(); ++i) {
        if (!isAllowedCharacter((*cps)[i]))
            return false;
        // Two adjacent spaces fail; with the end checks, only single inner spaces pass.
        if ((*cps)[i] == ' ' && i > 0 && (*cps)[i - 1] == ' ')
            return false;
    }
    return true;
}

std::string sanitize(std::string_view utf8)
{
    std::vector<char32_t> kept;
    std::size_t pos = 0;
    // Stops once maxLength characters are kept, so the rest of a long input is never decoded.
    while (pos < utf8.size() && kept.size() < maxLength) {
        const auto cp = next(utf8, pos);
        if (!cp)
            continue;
        // Tabs and no-break spaces become plain spaces, which the allow-list would otherwise
        // refuse.
        const char32_t c = (*cp == '\t' || *cp == 0xA0) ? U' ' : *cp;
        if (!isAllowedCharacter(c))
            continue;
        // For "  a  b" the leading spaces and the second inner space are dropped, keeping "a b".
        if (c == ' ' && (kept.empty() || kept.back() == ' '))
            continue;
        kept.push_back(c);
    }
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept.empty() ? std::string("Player") : encode(kept);
}

std::string withNumber(std::string_view validName, int number)
{
    const std::string suffix = " " + std::to_string(number);
    auto cps = decode(validName).value_or(std::vector<char32_t> {});
    // A 19-character name with number 12 has the suffix " 12" of 3 bytes, so the base is cut to 17
    // code points.
    if (cps.size() + suffix.size() > maxLength)
        cps.resize(maxLength > suffix.size() ? maxLength - suffix.size() : 0);
    // Cutting can leave a trailing space that would put two spaces before the number.
    while (!cps.empty() && cps.back() == ' ')
        cps.pop_back();
    return encode(cps) + suffix;
}

} // namespace protocol::displayname
