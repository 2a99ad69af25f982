#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// The Great Olm's head and left claw take a third of magic hits; its claws a third of ranged hits.
class OlmPartRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;

};

}  // namespace orvane
