#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// Zulrah replaces any hit above 50 by one of 45 to 50.
class ZulrahCapRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;
};

}  // namespace orvane
