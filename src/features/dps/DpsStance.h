#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

// The eight stances; the raw values are stored in presets and sharing files.
enum class DpsStance { accurate, aggressive, controlled, defensive, rapid, longrange, autocast, defensiveAutocast };

inline constexpr std::array<RawValue<DpsStance>, 8> dpsStanceRawValues{{
    {DpsStance::accurate, "accurate"},
    {DpsStance::aggressive, "aggressive"},
    {DpsStance::controlled, "controlled"},
    {DpsStance::defensive, "defensive"},
    {DpsStance::rapid, "rapid"},
    {DpsStance::longrange, "longrange"},
    {DpsStance::autocast, "autocast"},
    {DpsStance::defensiveAutocast, "defensive_autocast"},
}};

inline std::optional<DpsStance> dpsStance(std::string_view raw) { return fromRawValue(dpsStanceRawValues, raw); }
inline std::string_view rawValue(DpsStance stance) { return toRawValue(dpsStanceRawValues, stance); }

}  // namespace orvane
