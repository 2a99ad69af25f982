/*
 * Turns the new-routine sheet's input into a complete routine. Call canCreate() first:
 * makeRoutine() refuses nothing and would also build a routine with an empty title or no steps.
 */
#include "features/plans/NewRoutineForm.h"

#include "features/plans/RoutineStepLines.h"
#include "foundation/GameDay.h"
#include "foundation/RandomUuid.h"

namespace orvane {

std::vector<std::string> NewRoutineForm::lines() const { return RoutineStepLines::of(stepsText); }

bool NewRoutineForm::canCreate(const std::optional<std::string>& activeProfileID) const {
    return activeProfileID.has_value() && !RoutineStepLines::trimmed(title).empty() && !lines().empty();
}

PlayerRoutine NewRoutineForm::makeRoutine(const std::string& profileID, std::size_t routineCount, Instant now) const {
    PlayerRoutine routine;
    routine.id = randomUuidText();
    routine.profileID = profileID;
    routine.title = RoutineStepLines::trimmed(title);
    routine.emoji = emoji;
    routine.cadence = cadence;
    if (cadence == RoutineCadence::weekly) {
        routine.weeklyResetDay = GameDay::defaultWeeklyResetDay;
    }
    // With three routines present the new one gets 3, which follows positions 0 to 2.
    routine.sort = static_cast<std::int64_t>(routineCount);
    std::int64_t position = 0;
    // The loop keeps the returned vector alive, so each line can be moved out of it.
    for (auto& line : lines()) {
        RoutineStep step;
        step.id = randomUuidText();
        step.title = std::move(line);
        step.sort = position++;
        routine.steps.push_back(std::move(step));
    }
    routine.currentRunKey = GameDay::key(now);
    return routine;
}

}  // namespace orvane
