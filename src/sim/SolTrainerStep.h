#pragma once

#include <cstdint>
#include <optional>

#include "sim/SolAttackStyle.h"

namespace orvane {

// What one tick of the Sol trainer brought.
struct SolTrainerStep {
    std::int64_t tick = 0;
    std::optional<SolAttackStyle> cue{};
    std::optional<SolAttackStyle> resolved{};
    std::optional<bool> correct{};

    friend bool operator==(const SolTrainerStep&, const SolTrainerStep&) = default;
};

}  // namespace orvane
