#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Berserker necklace with an obsidian melee weapon: damage only.
class BerserkerNecklaceModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
