#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Osmumten's fang: rolls accuracy twice and hits within 15 % to 85 % of the maximum.
class FangModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
