#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Virtus robes with Ancient Magicks: 3 % more damage a piece, on top of the pieces' own bonus.
class VirtusModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;
    void adjustBasis(DpsLevelBasis& basis, const DpsInput& input) const override;
    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
