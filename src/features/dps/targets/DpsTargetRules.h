#pragma once

#include <memory>
#include <vector>

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane::DpsTargetRules {

// The target rules, built once; each reads the damage the earlier ones left.
const std::vector<std::unique_ptr<const DpsTargetRule>>& pipeline();

}  // namespace orvane::DpsTargetRules
