#pragma once

#include <string>
#include <string_view>
#include <vector>

// White space as Unicode defines it (ASCII blanks and line breaks, no-break
// space, the typographic spaces, line and paragraph separators), on UTF-8 text.
namespace orvane::whitespace {

// The pieces between runs of white space, empty pieces dropped.
std::vector<std::string_view> split(std::string_view text);
// The text without white space at either end.
std::string_view trim(std::string_view text);
// The text without spaces and tabs (of any Unicode kind) at either end;
// line breaks are kept.
std::string_view trimSpaces(std::string_view text);
// Whether the text holds nothing but white space (empty included).
// Stops at the first other character, so a long text costs no more than its first word.
bool isBlank(std::string_view text);

}  // namespace orvane::whitespace
