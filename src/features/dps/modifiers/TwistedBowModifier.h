#pragma once

#include <cstdint>

#include "features/dps/GearModifier.h"

namespace orvane {

// Twisted bow: accuracy and damage grow with the target's magic level (capped at 250).
class TwistedBowModifier final : public GearModifier {
public:
    struct Multipliers {
        double accuracy = 1;
        double damage = 1;
    };

    static constexpr const char* kUnknownMagicNote = "twisted bow: target magic level unknown";

    using GearModifier::GearModifier;

    static Multipliers multipliers(std::int64_t magicLevel);

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
