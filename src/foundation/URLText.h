#pragma once

#include <string_view>

namespace orvane::url {

// True for a complete absolute URL: a scheme ("https:", "mailto:"), then at
// least one character, and no white space or control character anywhere.
bool isValid(std::string_view text);

}  // namespace orvane::url
