/*
 * Names the kinds of goal and pairs each with its text form through EnumText.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class GoalType { skillLevel, bossKC, custom };

template <>
struct EnumText<GoalType> {
    // A new kind needs its own pair and a larger array size.
    static constexpr std::array<std::pair<GoalType, std::string_view>, 3> values{{
        {GoalType::skillLevel, "skill_level"},
        {GoalType::bossKC, "boss_kc"},
        {GoalType::custom, "custom"},
    }};
};

}  // namespace orvane
