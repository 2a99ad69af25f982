/*
 * Derives the texts and figures of the sheet from the selected window and the suggestions it
 * holds. The planned line and the buffer both rest on the sum of the suggestions' estimates,
 * recomputed on each call, so they follow a change to either field. The static helpers turn
 * minutes and suggestion kinds into display values without needing an instance.
 */
#include "features/today/TonightSessionSheetContent.h"

#include <algorithm>

#include "features/today/TonightSessionPlanner.h"

namespace orvane {

std::int64_t TonightSessionSheetContent::usedMinutes() const {
    std::int64_t used = 0;
    for (const auto& suggestion : suggestions) {
        used += suggestion.estMinutes;
    }
    return used;
}

std::int64_t TonightSessionSheetContent::bufferMinutes() const {
    // A plan longer than the selected window gives 0 instead of a negative buffer: 45 selected
    // with 40 used leaves 5, while 15 selected with 40 used leaves 0. The explicit type lets the
    // plain 0 be compared with a 64-bit value.
    return std::max<std::int64_t>(selectedDuration - usedMinutes(), 0);
}

std::string TonightSessionSheetContent::title() const {
    return "Tonight I have " + std::to_string(selectedDuration) + " minutes";
}

std::optional<std::string> TonightSessionSheetContent::plannedLine() const {
    if (suggestions.empty()) {
        return std::nullopt;
    }
    // With 45 minutes selected and 40 used this reads "40m planned · 5m buffer".
    return minutesText(usedMinutes()) + " planned \u00B7 " + minutesText(bufferMinutes()) + " buffer";
}

std::string TonightSessionSheetContent::countDetail() const {
    // The limit is read from the planner, so the text follows it; two suggestions give "2 of 3".
    return std::to_string(suggestions.size()) + " of " + std::to_string(TonightSessionPlanner::maxSuggestions);
}

std::string TonightSessionSheetContent::minutesText(std::int64_t minutes) { return std::to_string(minutes) + "m"; }

std::string TonightSessionSheetContent::estimateText(std::int64_t minutes) { return "~" + minutesText(minutes); }

std::string_view TonightSessionSheetContent::kindLabel(TonightSuggestionKind kind) {
    switch (kind) {
        case TonightSuggestionKind::routine:
            return "Due routine";
        case TonightSuggestionKind::goal:
            return "Goal next step";
        case TonightSuggestionKind::auditQuickWin:
            return "Audit quick win";
    }
    // Reached only by a value outside the enumerators, which is labelled like a routine; kindIcon
    // falls back the same way.
    return "Due routine";
}

TodaySoftIconKind TonightSessionSheetContent::kindIcon(TonightSuggestionKind kind) {
    switch (kind) {
        case TonightSuggestionKind::routine:
            return TodaySoftIconKind::navigationRoutines;
        case TonightSuggestionKind::goal:
            return TodaySoftIconKind::navigationGoals;
        case TonightSuggestionKind::auditQuickWin:
            return TodaySoftIconKind::navigationProfile;
    }
    return TodaySoftIconKind::navigationRoutines;
}

}  // namespace orvane
