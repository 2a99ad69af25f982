/*
 * Plain value bundle for a single lesson tick, holding its own copies of the actions, positions
 * and caption, so equality compares contents field by field.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/practice/MechanicSceneAction.h"

namespace orvane {

// What a lesson shows at one tick.
struct MechanicScenePlaybackFrame {
    std::int64_t tick = 0;
    std::vector<MechanicSceneAction> actions;
    std::map<std::string, std::vector<std::int64_t>> actorPositions;
    std::string caption;

    friend bool operator==(const MechanicScenePlaybackFrame&, const MechanicScenePlaybackFrame&) = default;
};

}  // namespace orvane
