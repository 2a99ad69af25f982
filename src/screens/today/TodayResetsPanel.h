#pragma once

#include "foundation/Instant.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

// "Resets": how long until the next daily reset and, for players with
// weekly routines, the next Wednesday reset.
class TodayResetsPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    TodayResetsPanel(Instant now, bool showsWeekly, QWidget* parent = nullptr);
};

}  // namespace orvane
