#pragma once

#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Dragon hunter lance (melee) and crossbow (ranged) against dragons.
class DragonbaneModifier final : public GearModifier {
public:
    struct Multipliers {
        double accuracy = 1;
        double damage = 1;
        friend bool operator==(const Multipliers&, const Multipliers&) = default;
    };

    using GearModifier::GearModifier;

    static std::optional<Multipliers> resolvedMultipliers(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
