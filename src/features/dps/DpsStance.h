#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvane {

// The eight stances; the raw values are stored in presets and sharing files.
enum class DpsStance { accurate, aggressive, controlled, defensive, rapid, longrange, autocast, defensiveAutocast };

inline constexpr std::array<DpsStance, 8> kAllDpsStances = {
    DpsStance::accurate, DpsStance::aggressive, DpsStance::controlled, DpsStance::defensive,
    DpsStance::rapid,    DpsStance::longrange,  DpsStance::autocast,   DpsStance::defensiveAutocast};

std::string_view rawValue(DpsStance stance);
// Exact, case-sensitive.
std::optional<DpsStance> dpsStanceFromRawValue(std::string_view raw);

}  // namespace orvane
