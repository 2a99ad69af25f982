/*
 * Keeps the sheet's editable values beside the routine they were loaded from and merges the two on
 * save. The sheet changes the public fields while routine_ stays as loaded, so makeRoutine() can
 * be called again after further edits and still matches against the original steps. Both canSave()
 * and makeRoutine() read the steps through lines().
 */
#include "features/plans/EditRoutineForm.h"

#include <optional>

#include "features/plans/RoutineCardContent.h"
#include "foundation/GameDay.h"
#include "foundation/RandomUuid.h"

namespace orvane {

// Members initialise in declaration order and routine_ is declared last, so the other fields are
// copied before the parameter is moved from.
EditRoutineForm::EditRoutineForm(PlayerRoutine routine)
    : title(routine.title),
      emoji(routine.emoji.value_or(RoutineCardContent::defaultIcon)),
      cadence(routine.cadence),
      routine_(std::move(routine)) {
    for (const auto& step : routine_.steps) {
        editorLines.push_back({step.title, step.id});
    }
}

std::vector<RoutineStepLines::Line> EditRoutineForm::lines() const { return RoutineStepLines::of(editorLines); }

bool EditRoutineForm::canSave() const { return !lines().empty() && !RoutineStepLines::trimmed(title).empty(); }

std::vector<RoutineStep> EditRoutineForm::matchSteps(const std::vector<RoutineStep>& stored,
                                                     const std::vector<RoutineStepLines::Line>& lines) {
    // Each stored step goes to one line at most, so no two lines end up sharing an id.
    std::vector<bool> claimed(stored.size(), false);
    std::vector<std::optional<std::size_t>> match(lines.size());
    const auto claim = [&](std::size_t line, std::size_t step) {
        claimed[step] = true;
        match[line] = step;
    };
    // 1. The step each line was loaded from (a second line with the same id,
    //    such as half of a split line, does not get it twice).
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (!lines[line].stepID) {
            continue;
        }
        for (std::size_t step = 0; step < stored.size(); ++step) {
            if (!claimed[step] && stored[step].id == *lines[line].stepID) {
                claim(line, step);
                break;
            }
        }
    }
    // 2. Typed or pasted lines: an unclaimed step of the same title.
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (match[line]) {
            continue;
        }
        for (std::size_t step = 0; step < stored.size(); ++step) {
            if (!claimed[step] && stored[step].title == lines[line].text) {
                claim(line, step);
                break;
            }
        }
    }
    // 3. The rest in order.
    std::size_t next = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (match[line]) {
            continue;
        }
        // next only moves forward. With A, B, C stored and the id-less lines C, X, Y, Z, the title
        // pass gives C its own step, X takes A, Y takes B, and Z finds none left.
        while (next < stored.size() && claimed[next]) {
            ++next;
        }
        if (next < stored.size()) {
            claim(line, next);
        }
    }

    std::vector<RoutineStep> steps;
    steps.reserve(lines.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        RoutineStep step;
        if (match[line]) {
            // Copies the whole stored step; only its title and position are overwritten below.
            step = stored[*match[line]];
        } else {
            step.id = randomUuidText();
        }
        step.title = lines[line].text;
        step.sort = static_cast<std::int64_t>(line);
        steps.push_back(std::move(step));
    }
    return steps;
}

PlayerRoutine EditRoutineForm::makeRoutine() const {
    // Starting from the stored routine keeps the fields the sheet does not edit.
    PlayerRoutine routine = routine_;
    routine.title = RoutineStepLines::trimmed(title);
    routine.emoji = RoutineStepLines::trimmed(emoji);
    routine.cadence = cadence;
    if (cadence == RoutineCadence::weekly) {
        // A stored reset day survives; a routine that had none gets the default.
        routine.weeklyResetDay = routine_.weeklyResetDay.value_or(GameDay::defaultWeeklyResetDay);
    } else {
        routine.weeklyResetDay.reset();
    }
    routine.steps = matchSteps(routine_.steps, lines());
    return routine;
}

}  // namespace orvane
