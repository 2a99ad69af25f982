#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// Verzik Vitur's first phase limits each hitsplat to a draw of 0..10 (melee) or 0..3 (ranged, magic).
class VerzikPhaseOneRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;

};

}  // namespace orvane
