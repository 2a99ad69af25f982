#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Elemental spells: the target's elemental weakness, and the charged tomes of fire, water and earth.
class ElementalSpellModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
