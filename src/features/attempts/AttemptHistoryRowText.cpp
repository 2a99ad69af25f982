/*
 * Gives the wave text, outcome text and outcome colour for one history row, each read from a
 * single attempt; the outcome wording is borrowed from the filter menu so that both always match.
 */
#include "features/attempts/AttemptHistoryRowText.h"

#include <fmt/format.h>

#include "features/attempts/AttemptFilters.h"

namespace orvane {

std::string AttemptHistoryRowText::waveLabel(const CombatAttempt& attempt) {
    return attempt.deepestWave ? fmt::format("Wave {}", *attempt.deepestWave) : std::string("No wave");
}

std::string AttemptHistoryRowText::outcomeLabel(const CombatAttempt& attempt) {
    return AttemptFilters::outcomeOptionLabel(attempt.outcome);
}

ColorToken AttemptHistoryRowText::outcomeColor(const CombatAttempt& attempt) {
    return attempt.outcome == AttemptOutcome::completed ? ColorToken::accentMoss : ColorToken::textSecondary;
}

}  // namespace orvane
