#pragma once

#include <vector>

#include "features/today/TodaySignalPreview.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

// "Live Signals": grow timers and recent plug-in activity, or where to
// connect a plug-in while nothing has arrived.
class TodaySignalsPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    explicit TodaySignalsPanel(const std::vector<TodaySignalPreview>& signals, QWidget* parent = nullptr);

Q_SIGNALS:
    // "View all signals": the page opens where every event is listed.
    void viewAllRequested();

private:
    QWidget* signalRow(const TodaySignalPreview& signal);
};

}  // namespace orvane
