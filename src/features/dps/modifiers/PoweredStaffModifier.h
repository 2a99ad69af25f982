#pragma once

#include <cstdint>
#include <optional>

#include "features/dps/GearModifier.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// Powered staves cast their own built-in spell. The magic rolls take the maximum
// hit from baseMaxHit and Tumeken's shadow's gear factor from gearBonusFactor;
// the rule itself adds the sanguinesti staff's extra damage and the notes.
class PoweredStaffModifier final : public GearModifier {
public:
    enum class FormulaFamily { seas, swamp, sanguinesti, shadow };

    static constexpr const char* kUnrecognizedFamilyNote = "powered staff: unrecognized formula family";
    static constexpr std::int64_t kShadowDamageTenthsCap = 1000;

    using GearModifier::GearModifier;

    // The one rule that also looks at item names.
    static bool isPoweredStaff(const GameItemStats& item);
    static std::optional<FormulaFamily> formulaFamily(const GameItemStats& item);
    static std::int64_t baseMaxHit(FormulaFamily family, std::int64_t visibleMagic);
    // What Tumeken's shadow multiplies the gear's magic attack and damage bonuses
    // by (4 inside the Tombs of Amascut); nothing for any other weapon or a spell.
    static std::optional<std::int64_t> gearBonusFactor(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
