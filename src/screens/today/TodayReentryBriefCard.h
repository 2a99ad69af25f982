#pragma once

#include "features/shell/RootDestination.h"
#include "features/today/ReentryBriefSummary.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class OrvaneButton;

// After a long absence: when the player was last active, the last session,
// timers and goals, and the suggested first action, which opens the page its
// text names (Routines, Goals or the Account page).
class TodayReentryBriefCard : public OrvanePanel {
    Q_OBJECT
public:
    explicit TodayReentryBriefCard(ReentryBriefSummary brief, QWidget* parent = nullptr);

    OrvaneButton* actionButton() const { return action_; }

Q_SIGNALS:
    void destinationRequested(RootDestination destination);

private:
    QWidget* makeHeading();
    void addSummaryRow(const QString& title, const QString& detail);

    ReentryBriefSummary brief_;
    OrvaneButton* action_ = nullptr;
};

}  // namespace orvane
