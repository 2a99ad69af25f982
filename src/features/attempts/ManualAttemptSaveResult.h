#pragma once

#include <optional>
#include <string>

#include "records/attempts/CombatAttempt.h"

namespace orvane {

// What saving a hand-logged attempt gave: the stored attempt, or the text
// the sheet shows instead.
struct ManualAttemptSaveResult {
    std::optional<CombatAttempt> attempt;
    std::optional<std::string> failure;
};

}  // namespace orvane
