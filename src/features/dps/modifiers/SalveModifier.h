#pragma once

#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Salve amulets against undead targets; takes precedence over the slayer helm.
class SalveModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    static std::optional<double> resolvedBonus(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
