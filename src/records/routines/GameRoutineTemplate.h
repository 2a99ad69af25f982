/*
 * Groups a template's heading data, its cadence and its steps into one value that can be compared
 * whole.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/routines/GameRoutineTemplateStep.h"
#include "records/routines/RoutineCadence.h"

namespace orvane {

// A ready-made routine the player can adopt; identified by its slug.
struct GameRoutineTemplate {
    std::string slug;
    std::string title;
    std::optional<std::string> emoji;
    RoutineCadence cadence = RoutineCadence::daily;
    std::optional<std::int64_t> weeklyResetDay;
    std::string description;
    std::optional<std::string> timerKind;
    std::optional<std::int64_t> estMinutes;
    std::vector<GameRoutineTemplateStep> steps;

    // Steps are compared in vector order, so the same steps listed differently make two templates
    // unequal, even when their sort numbers match.
    bool operator==(const GameRoutineTemplate&) const = default;
};

}  // namespace orvane
