#pragma once

#include <vector>

#include "features/today/TodayGoalPreview.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

// "Active Goals": the leading goals side by side as progress rings.
class TodayGoalsPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    // Without a snapshot the empty message claims no connected levels.
    TodayGoalsPanel(const std::vector<TodayGoalPreview>& goals, bool hasSnapshot, QWidget* parent = nullptr);

Q_SIGNALS:
    void openGoalsRequested();
};

}  // namespace orvane
