#pragma once

#include <string>
#include <string_view>

// Display names are shown to other players and used to address invitations, so they must be
// short, printable and unambiguous: letters and digits of any script, single inner spaces and a
// few marks. Control, format, bidirectional and invisible characters are refused.
namespace protocol::displayname {

constexpr std::size_t maxLength = 20; // in characters (code points)

bool isValid(std::string_view utf8);

// Turns anything (an OS user name, a typed setting) into a valid name; "Player" when nothing is left.
std::string sanitize(std::string_view utf8);

// "Ada 2": a valid variant of a taken name, shortening the base when needed.
std::string withNumber(std::string_view validName, int number);

} // namespace protocol::displayname
