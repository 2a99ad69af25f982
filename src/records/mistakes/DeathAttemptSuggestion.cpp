/*
 * Builds the question by putting the encounter title into a fixed sentence.
 */
#include "records/mistakes/DeathAttemptSuggestion.h"

namespace orvane {

std::string DeathAttemptSuggestion::prompt() const { return "Log this as an " + encounterTitle + " attempt?"; }

}  // namespace orvane
