#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvane {

// The five combat styles; the raw values are the keys stored in presets and sharing files.
enum class DpsCombatStyle { stab, slash, crush, ranged, magic };

inline constexpr std::array<DpsCombatStyle, 5> kAllDpsCombatStyles = {
    DpsCombatStyle::stab, DpsCombatStyle::slash, DpsCombatStyle::crush, DpsCombatStyle::ranged,
    DpsCombatStyle::magic};

std::string_view rawValue(DpsCombatStyle style);
std::string_view label(DpsCombatStyle style);
// Exact, case-sensitive.
std::optional<DpsCombatStyle> dpsCombatStyleFromRawValue(std::string_view raw);

inline bool isMelee(DpsCombatStyle style) {
    return style == DpsCombatStyle::stab || style == DpsCombatStyle::slash || style == DpsCombatStyle::crush;
}

}  // namespace orvane
