#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Chinchompas: the fuse (the stance) and the distance to the target scale the attack roll.
class ChinchompaFuseModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;
    static DpsFraction fuseFactor(DpsStance stance, std::int64_t distanceTiles);
    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
