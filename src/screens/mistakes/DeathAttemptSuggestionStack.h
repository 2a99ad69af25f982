#pragma once

#include <QBoxLayout>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/mistakes/DeathAttemptSuggestion.h"

namespace orvane {

class DeathAttemptSuggestionChip;
class LocalizedFormatter;

// The suggestion chips, one per suggestion in order, placed straight into the
// host's layout: no container, spacing, header or empty state of their own.
class DeathAttemptSuggestionStack {
public:
    using LogAction = std::function<void(const DeathAttemptSuggestion&)>;

    // Only the chip of `loggingDeathEventID` reads "Logging…" and is disabled.
    static std::vector<DeathAttemptSuggestionChip*> addChips(QBoxLayout& layout,
                                                             const std::vector<DeathAttemptSuggestion>& suggestions,
                                                             const std::optional<std::string>& loggingDeathEventID,
                                                             const LogAction& onLog,
                                                             const LocalizedFormatter& formatter);
};

}  // namespace orvane
