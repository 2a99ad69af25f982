#pragma once

#include <QPointer>

#include "foundation/Signal.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

class TodayPlanningModel;
class TonightSessionSheet;

// "Tonight’s Plan": what fits a 45-minute window tonight, the invitation to
// set one up when nothing does, or the fixed sample plan of design-time
// previews. Rebuilt whenever the model changes.
class TodayStarterPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    explicit TodayStarterPanel(TodayPlanningModel& model, QWidget* parent = nullptr);

    // A new sheet each time, starting at 45 minutes.
    void presentTonightSheet();
    TonightSessionSheet* presentedSheet() const { return sheet_; }

Q_SIGNALS:
    void openRoutinesRequested();
    void openToolsRequested();

private:
    void rebuild();
    QWidget* liveContent(QWidget* parent);
    QWidget* emptyContent(QWidget* parent);
    QWidget* previewContent(QWidget* parent);

    TodayPlanningModel& model_;
    QWidget* content_ = nullptr;
    QPointer<TonightSessionSheet> sheet_;
    SignalConnection changed_;
};

}  // namespace orvane
