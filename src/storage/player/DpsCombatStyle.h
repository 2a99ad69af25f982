#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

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

}  // namespace orvane
