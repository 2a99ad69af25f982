/*
 * Declares the dragonbane modifier along with static queries that need only the input, not a
 * ModifierState.
 */
#pragma once

#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Dragon hunter lance (melee) and crossbow (ranged) against dragons.
class DragonbaneModifier final : public GearModifier {
public:
    // Accuracy and damage are separate because the crossbow's differ (13/10 and 5/4); the lance
    // uses 6/5 for both.
    struct Multipliers {
        DpsFraction accuracy;
        DpsFraction damage;
        friend bool operator==(const Multipliers&, const Multipliers&) = default;
    };

    using GearModifier::GearModifier;

    static std::optional<Multipliers> resolvedMultipliers(const DpsInput& input);
    static bool crossbowAgainstDragon(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
