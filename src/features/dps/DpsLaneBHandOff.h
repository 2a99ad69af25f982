#pragma once

#include <functional>
#include <string>

#include "features/dps/DpsLaneState.h"

namespace orvane {

// Puts a lane into the compare view's lane B and shows the message in its
// banner. The calculator root gives it to the single-lane screen, which lends
// it to the upgrade planner's apply buttons.
using DpsLaneBHandOff = std::function<void(const DpsLaneState& lane, const std::string& message)>;

}  // namespace orvane
