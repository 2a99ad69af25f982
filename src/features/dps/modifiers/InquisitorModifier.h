#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Inquisitor's armour on crush attacks: roll and max ×(200 + k)/200, k the pieces' weights (helm 1, hauberk 2, plateskirt 2).
class InquisitorModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;
    static std::int64_t pieceWeight(const DpsInput& input);
    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
