#pragma once

#include <string>

#include "kit/ColorToken.h"
#include "records/attempts/CombatAttempt.h"

namespace orvane {

// The texts of one attempt history row that are not the encounter's title
// or the locale's date.
class AttemptHistoryRowText {
public:
    // "Wave 12", or "No wave" without a deepest wave.
    static std::string waveLabel(const CombatAttempt& attempt);
    // In Progress, Completed, Death, Abandoned.
    static std::string outcomeLabel(const CombatAttempt& attempt);
    // Moss for a completed attempt, secondary text otherwise.
    static ColorToken outcomeColor(const CombatAttempt& attempt);
};

}  // namespace orvane
