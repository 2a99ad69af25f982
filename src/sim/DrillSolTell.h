#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// Which attack Sol announces.
enum class DrillSolTell { spear1, spear2, shield1, shield2 };

std::string_view rawValue(DrillSolTell tell);
std::optional<DrillSolTell> drillSolTellFromRaw(std::string_view raw);

}  // namespace orvane
