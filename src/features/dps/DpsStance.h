/*
 * Keeps one table of stances and their texts, which the two inline functions read through the
 * shared enum helpers, one for each direction.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The eight stances; the raw values are stored in presets and sharing files.
enum class DpsStance { accurate, aggressive, controlled, defensive, rapid, longrange, autocast, defensiveAutocast };

template <>
struct EnumText<DpsStance> {
    // The size is fixed at 8: a ninth row does not compile until it is raised, while a dropped row
    // would leave an entry that pairs accurate with an empty text.
    static constexpr std::array<std::pair<DpsStance, std::string_view>, 8> values{{
        {DpsStance::accurate, "accurate"},
        {DpsStance::aggressive, "aggressive"},
        {DpsStance::controlled, "controlled"},
        {DpsStance::defensive, "defensive"},
        {DpsStance::rapid, "rapid"},
        {DpsStance::longrange, "longrange"},
        {DpsStance::autocast, "autocast"},
        {DpsStance::defensiveAutocast, "defensive_autocast"},
    }};
};

inline std::optional<DpsStance> dpsStance(std::string_view raw) { return fromString<DpsStance>(raw); }
inline std::string_view rawValue(DpsStance stance) { return toString(stance); }

}  // namespace orvane
