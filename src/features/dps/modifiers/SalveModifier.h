#pragma once

#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Salve amulets against undead targets; takes precedence over the slayer helm.
class SalveModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    // Melee and ranged: the factor on roll and maximum. Magic: the roll's factor,
    // whose extra percent also joins the magic damage bonus.
    static std::optional<DpsFraction> resolvedBonus(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void adjustBasis(DpsLevelBasis& basis, const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
