#pragma once

#include <vector>

#include "features/today/TodaySignalPreview.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

class PlainLabel;

// "Live Signals": grow timers and recent plug-in activity, or where to
// connect a plug-in while nothing has arrived.
class TodaySignalsPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    explicit TodaySignalsPanel(const std::vector<TodaySignalPreview>& signals, QWidget* parent = nullptr);

    // Shows `signals` in the rows already made, writing only the texts that
    // changed; false (and nothing changed) when they need other rows.
    bool setSignals(const std::vector<TodaySignalPreview>& signals);

Q_SIGNALS:
    // "View all signals": the page opens where every event is listed.
    void viewAllRequested();

private:
    struct Row {
        PlainLabel* title = nullptr;
        PlainLabel* detail = nullptr;
        PlainLabel* age = nullptr;
    };
    QWidget* signalRow(const TodaySignalPreview& signal);

    std::vector<TodaySignalPreview> shown_;
    std::vector<Row> rows_;
};

}  // namespace orvane
