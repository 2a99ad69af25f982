#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Full obsidian armour with an obsidian melee weapon.
class ObsidianModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    static bool hasFullSet(const DpsInput& input);
    static bool hasObsidianWeapon(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
