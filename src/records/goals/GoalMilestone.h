#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One checklist item of a goal.
struct GoalMilestone {
    std::string id;
    std::string title;
    bool isDone = false;
    std::int64_t sort = 0;

    friend bool operator==(const GoalMilestone&, const GoalMilestone&) = default;
};

}  // namespace orvane
