#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Smoke staves casting standard spells: 10 % more accuracy (one sum with salve) and 10 % more damage.
class SmokeStaffModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;
    void adjustBasis(DpsLevelBasis& basis, const DpsInput& input) const override;
    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
