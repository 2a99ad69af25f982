#pragma once

#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Slayer helmet or black mask on task; never stacks with a salve amulet.
class SlayerHelmModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    static std::optional<DpsFraction> resolvedBonus(const DpsInput& input);
    static bool onTaskWithoutSalve(const DpsInput& input);
    // True when an imbued helmet acts on a ranged attack with the dragon hunter
    // crossbow against a dragon: their max-hit bonuses add instead of multiplying.
    static bool addsBaneIntoRangedMax(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
