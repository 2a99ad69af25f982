#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// Tekton takes a fifth and Vasa's glowing crystal a third of magic hits, at least 1 of a hit that dealt any.
class MagicDivisionRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;

};

}  // namespace orvane
