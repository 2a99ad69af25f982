#pragma once

#include "features/dps/GearModifier.h"

namespace orvane {

// Scythe of vitur: one to three hits by target size, each half the one before.
class ScytheModifier final : public GearModifier {
public:
    static constexpr const char* kUnknownSizeNote = "scythe multi-hit: target size unknown";
    static constexpr const char* kInvalidSizeNote = "scythe multi-hit: invalid target size";

    using GearModifier::GearModifier;

    bool applies(const DpsInput& input) const override;
    void transform(ModifierState& state, const DpsInput& input) const override;
};

}  // namespace orvane
