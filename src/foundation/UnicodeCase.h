#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Full Unicode case mapping of UTF-8 text ("ß" upper-cases to "SS"),
// independent of the user's locale.
std::string unicodeUppercased(std::string_view text);
std::string unicodeLowercased(std::string_view text);

}  // namespace orvane
