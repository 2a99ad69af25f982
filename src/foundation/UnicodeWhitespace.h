#pragma once

#include <string_view>

namespace orvane {

// UTF-8 text without the Unicode white space and line breaks at both ends.
std::string_view trimmedWhitespace(std::string_view text);

// Whether the text holds nothing but white space and line breaks (empty included).
bool isBlank(std::string_view text);

}  // namespace orvane
