/*
 * Chooses the wording of a due-routines panel from a row count and a saved-routines flag, and
 * limits how many steps are shown in place.
 */
#include "features/today/TodayDuePanelContent.h"

#include <algorithm>

namespace orvane {

TodayDuePanelContent TodayDuePanelContent::make(std::size_t rowCount, bool hasSavedRoutines) {
    TodayDuePanelContent content;
    content.detail = rowCount == 0 ? "None due" : std::to_string(rowCount) + " due";
    // The empty text is set only without rows; the flag then separates "all done" from "none
    // created".
    if (rowCount == 0) {
        content.empty = hasSavedRoutines ? TodayPanelEmptyText{TodaySoftIconKind::navigationRoutines, "All caught up",
                                                               "Every scheduled routine is complete for this game day."}
                                         : TodayPanelEmptyText{TodaySoftIconKind::navigationRoutines, "No routines yet",
                                                               "Create the repeatable tasks you want Orvane to track."};
    }
    // The footer follows the flag alone, so it stays the same whether or not anything is due.
    content.footerLabel = hasSavedRoutines ? "Saved routines" : "0 saved";
    content.footerSymbol = hasSavedRoutines ? "checkmark.circle" : "tray";
    content.footerActionTitle = hasSavedRoutines ? "Edit" : "Add Routine";
    return content;
}

std::size_t TodayDuePanelContent::visibleStepCount(std::size_t stepCount) {
    return std::min(stepCount, visibleStepLimit);
}

std::optional<std::string> TodayDuePanelContent::moreStepsText(std::size_t stepCount) {
    // Returning early also keeps the unsigned subtraction from wrapping; 5 steps give "2 more
    // steps…".
    if (stepCount <= visibleStepLimit) {
        return std::nullopt;
    }
    return std::to_string(stepCount - visibleStepLimit) + " more steps\u2026";
}

}  // namespace orvane
