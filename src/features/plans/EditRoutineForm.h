#pragma once

#include <string>
#include <vector>

#include "features/plans/RoutineStepLines.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// What the edit-routine sheet holds, and the routine "Save" stores.
//
// Steps are matched to the editor's lines by the step id each line was
// loaded with first, so retyping a line or inserting lines above it keeps
// every step's notes and tick; a line without one then takes an unclaimed
// stored step of the same title, and after that the unclaimed steps in
// their order (A, B, C edited to A, X gives X the step of B). Lines left
// over get new steps; stored steps left over are dropped.
class EditRoutineForm {
public:
    explicit EditRoutineForm(PlayerRoutine routine);

    const PlayerRoutine& routine() const { return routine_; }

    std::string title;
    std::string emoji;
    RoutineCadence cadence;
    // The editor's lines, each with the id of the step it shows.
    std::vector<RoutineStepLines::Line> editorLines;

    std::vector<RoutineStepLines::Line> lines() const;
    bool canSave() const;
    // The routine to replace the stored one with.
    PlayerRoutine makeRoutine() const;

    // The matching alone: the steps for the given (already trimmed) lines.
    static std::vector<RoutineStep> matchSteps(const std::vector<RoutineStep>& stored,
                                               const std::vector<RoutineStepLines::Line>& lines);

private:
    PlayerRoutine routine_;
};

}  // namespace orvane
