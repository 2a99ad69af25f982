#pragma once

#include "features/dps/targets/DpsTargetRule.h"

namespace orvane {

// The Kraken takes a seventh of ranged hits, at least 1 of a hit that dealt any.
class KrakenRangedRule final : public DpsTargetRule {
public:
    using DpsTargetRule::DpsTargetRule;
    bool applies(const DpsInput& input) const override;
    DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const override;
};

}  // namespace orvane
