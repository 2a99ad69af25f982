#pragma once

#include <vector>

#include "features/today/TodayTimerPreview.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

// "Timers": the active grow timers with their remaining time; a ready one
// offers "Done".
class TodayTimersPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    explicit TodayTimersPanel(const std::vector<TodayTimerPreview>& timers, QWidget* parent = nullptr);

Q_SIGNALS:
    void timerDismissed(const QString& timerID);
    void openRoutinesRequested();

private:
    QWidget* timerRow(const TodayTimerPreview& timer);
};

}  // namespace orvane
