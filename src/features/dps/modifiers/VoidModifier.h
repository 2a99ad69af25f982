#pragma once

#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Void knight set: accuracy and damage by the style the helmet suits.
class VoidModifier final : public GearModifier {
public:
    enum class Kind { melee, ranged, magic };
    struct VoidSet {
        Kind kind = Kind::melee;
        bool elite = false;
        friend bool operator==(const VoidSet&, const VoidSet&) = default;
    };

    using GearModifier::GearModifier;

    static std::optional<VoidSet> resolvedSet(const DpsInput& input);
    static bool hasVoidBody(const DpsInput& input);
    static bool hasVoidGloves(const DpsInput& input);

    bool applies(const DpsInput& input) const override;
    // The set scales effective levels, not rolls; elite magic adds to the damage bonus.
    void adjustBasis(DpsLevelBasis& basis, const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
