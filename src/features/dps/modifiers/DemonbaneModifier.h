#pragma once

#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Arclight and emberlight against demons.
class DemonbaneModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    static std::optional<DpsFraction> resolvedFactor(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
