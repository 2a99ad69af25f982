#pragma once

#include <cstdint>
#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Demonbane melee weapons against demons: arclight and emberlight (70 %) and
// burning claws (5 %), scaled by how much the target takes from demonbane.
// Silverlight and darklight have a rule of their own, later in the order.
class DemonbaneModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;

    // The target's demonbane vulnerability in percent (100 for most demons);
    // absent for a target that is no demon.
    static std::optional<std::int64_t> vulnerability(const DpsInput& input);
    // ⌊q·v/100⌋, the percentage a weapon of nominal q adds against this target.
    static std::optional<std::int64_t> effectivePercent(const DpsInput& input, std::int64_t nominal);
    // x + ⌊x·p/100⌋.
    static std::int64_t boosted(std::int64_t value, std::int64_t percent);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;

private:
    static std::optional<std::int64_t> weaponPercent(const DpsInput& input);
};

// Silverlight and darklight against demons (60 %).
class SilverlightModifier final : public GearModifier {
public:
    using GearModifier::GearModifier;
    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
