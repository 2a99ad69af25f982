#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The five combat styles; the raw values are the keys stored in presets and sharing files.
enum class DpsCombatStyle { stab, slash, crush, ranged, magic };

template <>
struct EnumText<DpsCombatStyle> {
    static constexpr std::array<std::pair<DpsCombatStyle, std::string_view>, 5> values{{
        {DpsCombatStyle::stab, "stab"},
        {DpsCombatStyle::slash, "slash"},
        {DpsCombatStyle::crush, "crush"},
        {DpsCombatStyle::ranged, "ranged"},
        {DpsCombatStyle::magic, "magic"},
    }};
};

inline std::optional<DpsCombatStyle> dpsCombatStyle(std::string_view raw) { return fromString<DpsCombatStyle>(raw); }
inline std::string_view rawValue(DpsCombatStyle style) { return toString(style); }
std::string_view label(DpsCombatStyle style);

// Stab, slash and crush.
inline bool isMelee(DpsCombatStyle style) {
    return style == DpsCombatStyle::stab || style == DpsCombatStyle::slash || style == DpsCombatStyle::crush;
}

}  // namespace orvane
