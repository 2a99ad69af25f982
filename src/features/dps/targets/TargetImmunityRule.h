#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// Targets an attack cannot damage at all: melee against the Kraken, TzKal-Zuk, Zulrah (but for halberds) and the like; ranged against Tekton; magic against Dusk.
class TargetImmunityRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;
    bool replacesOthers() const override { return true; }
    std::optional<std::string> zeroReason(const DpsInput& input) const override;
};

}  // namespace orvane
