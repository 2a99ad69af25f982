#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Unicode lower case of UTF-8 text, independent of the user's locale.
std::string lowercased(std::string_view text);

// The text without white space (Unicode White_Space, line breaks included) at either end.
std::string trimmedWhitespace(std::string_view text);

// The key under which player names are compared: lower-cased, with every
// white-space character (U+00A0 included), "_" and "-" removed.
std::string normalizedRSN(std::string_view rsn);

}  // namespace orvane
