#pragma once

#include <functional>

#include "records/mistakes/DeathAttemptSuggestion.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class LocalizedFormatter;
class OrvaneButton;

// One death offered as an attempt: the prompt, when and where it happened,
// and "Log attempt" ("Logging…" and disabled while the log is under way).
class DeathAttemptSuggestionChip : public OrvanePanel {
    Q_OBJECT
public:
    DeathAttemptSuggestionChip(const DeathAttemptSuggestion& suggestion, bool isLogging, std::function<void()> onLog,
                               const LocalizedFormatter& formatter, QWidget* parent = nullptr);

    OrvaneButton* logButton() const { return logButton_; }

private:
    OrvaneButton* logButton_;
};

}  // namespace orvane
