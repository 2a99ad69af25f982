#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The text without white space (Unicode White_Space, line breaks included) at either end.
std::string trimmedWhitespace(std::string_view text);

}  // namespace orvane
