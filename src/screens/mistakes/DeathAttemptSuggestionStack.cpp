/*
 * Turns a list of suggestions into chips appended to the caller's layout, and returns them in the
 * same order as pointers that Qt parents own.
 */
#include "screens/mistakes/DeathAttemptSuggestionStack.h"

#include "screens/mistakes/DeathAttemptSuggestionChip.h"

namespace orvane {

std::vector<DeathAttemptSuggestionChip*> DeathAttemptSuggestionStack::addChips(
    QBoxLayout& layout, const std::vector<DeathAttemptSuggestion>& suggestions,
    const std::optional<std::string>& loggingDeathEventID, const LogAction& onLog,
    const LocalizedFormatter& formatter) {
    std::vector<DeathAttemptSuggestionChip*> chips;
    chips.reserve(suggestions.size());
    for (const auto& suggestion : suggestions) {
        // An unset id matches no suggestion, so every chip then stays enabled.
        const bool isLogging = loggingDeathEventID && *loggingDeathEventID == suggestion.deathEventID;
        // The click handler copies the action and the suggestion, since both arrive as references
        // that may be gone by the time of a click.
        auto* chip = new DeathAttemptSuggestionChip(
            suggestion, isLogging,
            [onLog, suggestion] {
                if (onLog) {
                    onLog(suggestion);
                }
            },
            formatter, layout.parentWidget());
        layout.addWidget(chip);
        chips.push_back(chip);
    }
    return chips;
}

}  // namespace orvane
