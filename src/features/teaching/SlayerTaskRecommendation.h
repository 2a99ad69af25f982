#pragma once

#include <cstdint>
#include <string>

#include "records/teaching/GameSlayerTask.h"

namespace orvane {

// One ranked task: its score and reason for the chosen goal, and the chosen
// master's assignment weight, shown as context only.
struct SlayerTaskRecommendation {
    GameSlayerTask task;
    std::int64_t score = 0;
    std::string because;
    std::int64_t assignmentWeight = 0;

    bool operator==(const SlayerTaskRecommendation&) const = default;
};

}  // namespace orvane
