#pragma once

#include <cstdint>
#include <optional>

#include "features/dps/GearModifier.h"

namespace orvane {

// Twisted bow: accuracy and damage grow with the target's magic.
class TwistedBowModifier final : public GearModifier {
public:
    struct Multipliers {
        double accuracy = 1;
        double damage = 1;
    };
    // Whole percents of roll and maximum, as the game computes them.
    struct Percents {
        std::int64_t accuracy = 100;
        std::int64_t damage = 100;
        friend bool operator==(const Percents&, const Percents&) = default;
    };

    static constexpr const char* kUnknownMagicNote = "twisted bow: target magic level unknown";

    using GearModifier::GearModifier;

    static Percents percents(std::int64_t magic);
    static Multipliers multipliers(std::int64_t magicLevel);
    // The higher of the target's magic level and magic attack bonus, capped at
    // 250 (350 in the Chambers of Xeric); nothing when both are unknown.
    static std::optional<std::int64_t> targetMagic(const GameMonsterStats& target);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
