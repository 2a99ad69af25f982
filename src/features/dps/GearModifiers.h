#pragma once

#include <memory>
#include <vector>

#include "features/dps/GearModifier.h"

namespace orvane {

namespace GearModifiers {

// The special-item rules in their fixed order, built once on first use.
const std::vector<std::unique_ptr<const GearModifier>>& pipeline();

}  // namespace GearModifiers

}  // namespace orvane
