#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Keris against kalphites: a third more damage and a 1 in 51 chance of triple damage.
class KerisModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
