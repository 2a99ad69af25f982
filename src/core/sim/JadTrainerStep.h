#pragma once

#include <optional>

#include "core/sim/JadAttackStyle.h"
#include "core/sim/JadTrainerEvent.h"
#include "core/sim/TickFrame.h"

namespace orvane {

// What one tick of the Jad trainer brought.
struct JadTrainerStep {
    TickFrame<JadTrainerEvent> frame{};
    std::optional<JadAttackStyle> cue{};
    std::optional<JadAttackStyle> impact{};
    std::optional<bool> wasCorrect{};

    friend bool operator==(const JadTrainerStep&, const JadTrainerStep&) = default;
};

}  // namespace orvane
