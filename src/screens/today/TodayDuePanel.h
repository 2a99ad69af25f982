#pragma once

#include <optional>
#include <vector>

#include "features/today/TodayRoutinePreview.h"
#include "records/routines/PlayerRoutine.h"
#include "screens/today/TodayDashboardPanel.h"

namespace orvane {

// "Routine Stack": the routines due this game day, one tappable row each,
// the first steps of one unfolded routine and a footer to the routines page.
class TodayDuePanel : public TodayDashboardPanel {
    Q_OBJECT
public:
    TodayDuePanel(const std::vector<TodayRoutinePreview>& routines, bool hasSavedRoutines,
                  const std::optional<PlayerRoutine>& expandedRoutine, QWidget* parent = nullptr);

Q_SIGNALS:
    void routineToggled(const QString& routineID);
    void stepToggled(const QString& routineID, const QString& stepID);
    void openRoutinesRequested();

private:
    QWidget* routineRow(const TodayRoutinePreview& preview);
    void addExpandedRoutine(const PlayerRoutine& routine);
    void addFooter(bool hasSavedRoutines);
};

}  // namespace orvane
