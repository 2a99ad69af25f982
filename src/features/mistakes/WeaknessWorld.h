#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// Where a weakness was measured: recorded fights or practice drills.
enum class WeaknessWorld { realFight, drill };

template <>
struct EnumText<WeaknessWorld> {
    static constexpr std::array<std::pair<WeaknessWorld, std::string_view>, 2> values{{
        {WeaknessWorld::realFight, "realFight"},
        {WeaknessWorld::drill, "drill"},
    }};
};

}  // namespace orvane
