#pragma once

#include <cstdint>
#include <string>

#include "records/facts/FactSource.h"

namespace orvane {

// How far one goal is: the measured value, the value aimed at (XP, kills or
// done milestones), the share done and the short line beside the bar.
struct GoalProgress {
    std::int64_t current = 0;
    std::int64_t target = 0;
    double fraction = 0;
    std::string detail;
    // Which record a skill or kill-count value came from: the hiscores, or a
    // plug-in's report when that was the higher.
    FactSource source = FactSource::publicData;

    bool operator==(const GoalProgress&) const = default;
};

}  // namespace orvane
