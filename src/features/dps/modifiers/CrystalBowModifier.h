#pragma once

#include <cstdint>

#include "features/dps/GearModifier.h"

namespace orvane {

// Crystal armour worn with the bow of faerdhinen or a crystal bow.
class CrystalBowModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    // 1 for the helm, 2 for the legs, 3 for the body, summed over what is worn.
    static std::int64_t armourPieces(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
