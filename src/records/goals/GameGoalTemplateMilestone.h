/*
 * Carries one milestone of a ready-made goal as plain values, with its requirements in a type of
 * their own.
 */
#pragma once

#include <cstdint>
#include <string>

#include "records/goals/GoalTemplateMilestoneRequirements.h"

namespace orvane {

// One milestone of a goal template.
struct GameGoalTemplateMilestone {
    std::string id;
    std::string templateSlug;
    std::int64_t sort = 0;
    std::string title;
    std::string description;
    GoalTemplateMilestoneRequirements requirements;

    // Needs the requirements type to be comparable too.
    bool operator==(const GameGoalTemplateMilestone&) const = default;
};

}  // namespace orvane
