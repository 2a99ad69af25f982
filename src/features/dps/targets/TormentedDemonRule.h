#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// The Tormented Demon's shield takes a fifth of each hit, but never of demonbane or abyssal attacks.
class TormentedDemonRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;
};

}  // namespace orvane
