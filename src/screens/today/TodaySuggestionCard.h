#pragma once

#include <vector>

#include "features/mistakes/WeaknessSuggestion.h"
#include "features/shell/RootDestination.h"
#include "features/today/TodaySuggestionRule.h"
#include "ui/OrvanePanel.h"

class QVBoxLayout;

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
    // The practice card's source badge (of the one-row title); null on the coach card.
    SourceBadge* sourceBadge() const { return badges_.empty() ? nullptr : badges_.front(); }
    OrvaneButton* evidenceButton() const { return evidence_; }

Q_SIGNALS:
    void destinationRequested(RootDestination destination);

private:
    // The title goes into titleSlot_ afterwards.
    TodaySuggestionCard(std::string_view symbolName, const std::string& because, RootDestination evidence,
                        QWidget* parent);

    // The title alone, wrapping as needed.
    static PlainLabel* makeTitle(const std::string& title, QWidget* parent);
    // The title with the badge after it on one line, or the wrapped title
    // over the badge when the line does not fit.
    QWidget* makeBadgedTitle(const WeaknessSuggestion& suggestion);
    SourceBadge* makeBadge(const WeaknessSuggestion& suggestion, QWidget* parent);

    QVBoxLayout* titleSlot_ = nullptr;
    PlainLabel* title_ = nullptr;
    PlainLabel* because_ = nullptr;
    std::vector<SourceBadge*> badges_;
    OrvaneButton* evidence_ = nullptr;
};

}  // namespace orvane
