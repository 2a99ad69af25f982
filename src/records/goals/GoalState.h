/*
 * Lists the states of a goal and pairs each with its raw text for the EnumText helpers.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class GoalState { active, paused, completed, archived };

template <>
struct EnumText<GoalState> {
    // A new state needs a pair here and a larger array size.
    static constexpr std::array<std::pair<GoalState, std::string_view>, 4> values{{
        {GoalState::active, "active"},
        {GoalState::paused, "paused"},
        {GoalState::completed, "completed"},
        {GoalState::archived, "archived"},
    }};
};

}  // namespace orvane
