#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// The Corporeal Beast halves every hit but magic and the stab of a fang, halberd or spear.
class CorporealBeastRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;
};

}  // namespace orvane
