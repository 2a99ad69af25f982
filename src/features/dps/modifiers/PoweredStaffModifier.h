#pragma once

#include <cstdint>
#include <optional>

#include "features/dps/GearModifier.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// Powered staves cast their own built-in spell; this rule only adds notes, the
// magic rolls take the maximum hit from baseMaxHit.
class PoweredStaffModifier final : public GearModifier {
public:
    enum class FormulaFamily { seas, swamp, sanguinesti, shadow };

    static constexpr const char* kUnrecognizedFamilyNote = "powered staff: unrecognized formula family";
    static constexpr const char* kShadowNote = "Tumeken's Shadow multipliers";

    using GearModifier::GearModifier;

    // The one rule that also looks at item names.
    static bool isPoweredStaff(const GameItemStats& item);
    static std::optional<FormulaFamily> formulaFamily(const GameItemStats& item);
    static std::int64_t baseMaxHit(FormulaFamily family, std::int64_t visibleMagic);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
