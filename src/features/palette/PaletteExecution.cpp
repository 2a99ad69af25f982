/*
 * Carries out a palette choice by turning its action into calls on the target, and moves the
 * keyboard selection. The visit gives each kind of action its own branch; several set state or
 * start work on the target first and then navigate to the page concerned. Selection indexes are
 * signed, and one outside the list runs nothing.
 */
#include "features/palette/PaletteExecution.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace orvane {

void PaletteExecution::execute(const PaletteAction& action, PaletteCommandTarget& target) {
    using A = PaletteAction;
    target.closePalette();
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // A kind of action without a branch here still compiles, but choosing it would only
            // close the palette.
            if constexpr (std::is_same_v<T, A::Navigate>) {
                target.navigate(value.destination);
            } else if constexpr (std::is_same_v<T, A::StartTimer>) {
                target.startGrowthTimer(value.growthKind);
                target.navigate(RootDestination::today);
            } else if constexpr (std::is_same_v<T, A::StartRoutine>) {
                target.setFocusedRoutineID(value.routineID);
                target.navigate(RootDestination::today);
            } else if constexpr (std::is_same_v<T, A::MarkStepDone>) {
                target.toggleRoutineStep(value.routineID, value.stepID);
            } else if constexpr (std::is_same_v<T, A::OpenCodex>) {
                // The entity is set before navigating, so it is already in place when the codex
                // page is asked for.
                target.setRequestedCodexEntity(value.entity);
                target.navigate(RootDestination::codex);
            } else if constexpr (std::is_same_v<T, A::OpenTool>) {
                target.chooseTool(value.tool);
                target.navigate(RootDestination::tools);
            } else if constexpr (std::is_same_v<T, A::RunAudit>) {
                target.runAccountAudit();
                target.navigate(RootDestination::today);
            } else if constexpr (std::is_same_v<T, A::ToggleMiniPanel>) {
                target.toggleMiniPanel();
            } else if constexpr (std::is_same_v<T, A::AddNote>) {
                target.createStandaloneNote(std::string(newNoteBody));
                target.navigate(RootDestination::today);
            } else if constexpr (std::is_same_v<T, A::ExportData>) {
                target.exportPlayerData();
            } else if constexpr (std::is_same_v<T, A::ShowMaxHit>) {
                target.chooseTool(ToolsSection::dpsCalculator);
                target.navigate(RootDestination::tools);
            }
        },
        action.value);
}

bool PaletteExecution::executeSelected(const std::vector<PaletteItem>& results, std::ptrdiff_t selectedIndex,
                                       PaletteCommandTarget& target) {
    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= results.size()) {
        return false;
    }
    // The action is passed by reference and read after closePalette(), so the list must stay alive
    // and unchanged until the call returns.
    execute(results[static_cast<std::size_t>(selectedIndex)].action, target);
    return true;
}

std::ptrdiff_t PaletteExecution::movedUp(std::ptrdiff_t selectedIndex) {
    return std::max<std::ptrdiff_t>(selectedIndex - 1, 0);
}

std::ptrdiff_t PaletteExecution::movedDown(std::ptrdiff_t selectedIndex, std::size_t resultCount) {
    // With five results the last index is 4, so 4 stays 4, and 9 left over from a longer list
    // comes back to 4. An empty list keeps a selection of 0 at 0.
    const auto last = resultCount == 0 ? std::ptrdiff_t{0} : static_cast<std::ptrdiff_t>(resultCount) - 1;
    return std::min(selectedIndex + 1, last);
}

}  // namespace orvane
