#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// Flying targets take no melee damage but from halberds and salamanders; Vespula none at all.
class FlyingMeleeRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;
    bool replacesOthers() const override { return true; }
    std::optional<std::string> zeroReason(const DpsInput& input) const override;
};

}  // namespace orvane
