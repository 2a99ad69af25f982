#pragma once

#include <cstdint>
#include <vector>

#include "features/practice/MechanicSceneAction.h"

namespace orvane {

// What happens at one tick of a lesson, in order.
struct MechanicSceneMoment {
    std::int64_t tick = 0;
    std::vector<MechanicSceneAction> actions;

    friend bool operator==(const MechanicSceneMoment&, const MechanicSceneMoment&) = default;
};

}  // namespace orvane
