#pragma once

#include <vector>

#include "features/today/TodayGoalPreview.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

// "Active Goals": the leading goals side by side as progress rings.
class TodayGoalsPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    explicit TodayGoalsPanel(const std::vector<TodayGoalPreview>& goals, QWidget* parent = nullptr);

Q_SIGNALS:
    void openGoalsRequested();
};

}  // namespace orvane
