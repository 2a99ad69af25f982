#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// Flat armour comes off every accurate melee or ranged hitsplat, after every other rule.
class FlatArmourRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;

};

}  // namespace orvane
