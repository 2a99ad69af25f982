#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::contentbuild {

// What a bow or crossbow fires ("fires_arrows:N", "fires_bolts:N",
// "fires_javelins") and what tier an arrow or bolt is ("arrow_tier:N",
// "bolt_tier:N", "javelin"); `name` is lower-case without the version.
std::vector<std::string> ammunitionFlags(std::int64_t id, const std::string& name, const std::string& slot);

}  // namespace orvane::contentbuild
