#pragma once

#include <optional>

#include "sim/JadAttackStyle.h"
#include "sim/JadTrainerEvent.h"
#include "sim/TickFrame.h"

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
