#pragma once

#include <vector>

#include "features/today/TodayProgressPreview.h"
#include "screens/today/TodayDashboardPanel.h"

class QScrollArea;

namespace orvane {

class FirstFittingContainer;
class TodayDisclosureAction;

// "Recent Progress": the public progress between the newest snapshots as a
// row of items over a thin track, scrolled sideways at 900 px or more when
// the panel is narrower than the row; or why there is nothing to show.
class TodayRecentProgressPanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    static constexpr int scrolledMinimumWidth = 900;

    TodayRecentProgressPanel(const std::vector<TodayProgressPreview>& progress, bool hasComparableSnapshots,
                             QWidget* parent = nullptr);
    // Null in the empty state.
    FirstFittingContainer* arrangements() const { return fitting_; }
    QWidget* naturalStrip() const { return natural_; }
    QScrollArea* scrolledStrip() const { return scrolled_; }
    // Null unless empty.
    TodayDisclosureAction* viewSnapshotsAction() const { return viewSnapshots_; }

Q_SIGNALS:
    void openProfileRequested();

private:
    FirstFittingContainer* fitting_ = nullptr;
    QWidget* natural_ = nullptr;
    QScrollArea* scrolled_ = nullptr;
    TodayDisclosureAction* viewSnapshots_ = nullptr;
};

}  // namespace orvane
