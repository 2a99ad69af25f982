#pragma once

#include <cstdint>

#include "features/dps/GearModifier.h"

namespace orvane {

// Osmumten's fang: its stab rolls accuracy twice; every hit lands within a band
// that cuts 15 % of the maximum off the bottom.
class FangModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    // The chance that the higher of two attack rolls beats the defence roll.
    static double stabHitChance(std::int64_t attackRoll, std::int64_t defenceRoll);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
