#pragma once

#include "features/mistakes/WeaknessSuggestion.h"
#include "features/shell/RootDestination.h"
#include "features/today/TodaySuggestionRule.h"
#include "ui/OrvanePanel.h"

class QHBoxLayout;

namespace orvane {

class OrvaneButton;
class PlainLabel;
class SourceBadge;

// A suggestion on a raised panel: a symbol, the title, "Because: " and the
// reason, and "View evidence", which asks for the page the evidence is on.
// The coach card shows a catalogue rule; the practice card a weakness drill
// with its source badge.
class TodaySuggestionCard : public OrvanePanel {
    Q_OBJECT
public:
    static TodaySuggestionCard* coach(const TodaySuggestionRule& rule, QWidget* parent = nullptr);
    // Named "today-weakness-suggestion".
    static TodaySuggestionCard* practice(const WeaknessSuggestion& suggestion, QWidget* parent = nullptr);

    PlainLabel* titleLabel() const { return title_; }
    PlainLabel* becauseLabel() const { return because_; }
    // The practice card's source badge; null on the coach card.
    SourceBadge* sourceBadge() const { return badge_; }
    OrvaneButton* evidenceButton() const { return evidence_; }

Q_SIGNALS:
    void destinationRequested(RootDestination destination);

private:
    TodaySuggestionCard(std::string_view symbolName, const std::string& title, const std::string& because,
                        RootDestination evidence, QWidget* parent);

    QHBoxLayout* titleRow_ = nullptr;
    PlainLabel* title_ = nullptr;
    PlainLabel* because_ = nullptr;
    SourceBadge* badge_ = nullptr;
    OrvaneButton* evidence_ = nullptr;
};

}  // namespace orvane
