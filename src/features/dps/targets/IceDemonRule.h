#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// The Chambers of Xeric ice demon takes a third of every hit but fire spells and demonbane.
class IceDemonRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;

};

}  // namespace orvane
