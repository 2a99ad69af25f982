#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One milestone of a shared goal: its title and order, never its done flag.
struct ExportedGoalMilestoneTemplate {
    std::string title;
    std::int64_t sort = 0;

    friend bool operator==(const ExportedGoalMilestoneTemplate&, const ExportedGoalMilestoneTemplate&) = default;
};

}  // namespace orvane
