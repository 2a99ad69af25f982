#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "records/audit/AccountAuditReport.h"
#include "records/goals/PlayerGoal.h"
#include "records/routines/GameRoutineTemplate.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// What the tonight planner plans over.
struct TonightSessionInput {
    // The window lengths the tonight sheet offers, in minutes.
    static constexpr std::array<std::int64_t, 5> durationOptions{15, 30, 45, 60, 90};
    static constexpr std::int64_t defaultRoutineMinutes = 15;
    static constexpr std::int64_t defaultGoalMinutes = 25;
    static constexpr std::int64_t defaultAuditMinutes = 15;

    std::int64_t durationMinutes = 0;
    // Only due routines; the planner does not test dueness.
    std::vector<PlayerRoutine> dueRoutines;
    // Looked up by slug for a routine's estimate.
    std::vector<GameRoutineTemplate> routineTemplates;
    // Only the active ones are used.
    std::vector<PlayerGoal> activeGoals;
    std::vector<AccountAuditItem> auditQuickWins;

    friend bool operator==(const TonightSessionInput&, const TonightSessionInput&) = default;
};

}  // namespace orvane
