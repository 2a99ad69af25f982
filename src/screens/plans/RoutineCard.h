#pragma once

#include <QWidget>

#include <vector>

#include "features/plans/RoutineCardContent.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

class ExportDialogs;
class ModelBoundCheckBox;
class OrvaneButton;
class OrvanePanel;
class PlainLabel;
class PlansPageModel;
class RoutineHistoryStripView;
class RoutineStepRow;

// One routine on the Plans page: title row with progress, "Edit" and
// "Export", the steps (each click asks the model to tick it), the timer
// button once the run is complete, the reset switch, the permission note and
// the 28-day strip. It shows what the model published and never changes by
// itself.
class RoutineCard : public QWidget {
    Q_OBJECT
public:
    RoutineCard(PlansPageModel& model, PlayerRoutine routine, ExportDialogs& dialogs, QWidget* parent = nullptr);

    const PlayerRoutine& routine() const { return routine_; }
    const RoutineCardContent& content() const { return content_; }
    OrvanePanel* panel() const { return panel_; }
    PlainLabel* iconLabel() const { return icon_; }
    PlainLabel* cadenceLabel() const { return cadence_; }
    PlainLabel* progressLabel() const { return progress_; }
    OrvaneButton* editButton() const { return edit_; }
    OrvaneButton* exportButton() const { return export_; }
    const std::vector<RoutineStepRow*>& stepRows() const { return steps_; }
    // Each null while the card does not show it.
    OrvaneButton* timerButton() const { return timer_; }
    ModelBoundCheckBox* resetToggle() const { return reset_; }
    PlainLabel* permissionNote() const { return note_; }
    RoutineHistoryStripView* historyStrip() const { return strip_; }

    void exportTemplate();

Q_SIGNALS:
    void editRequested();

private:
    PlansPageModel& model_;
    PlayerRoutine routine_;
    ExportDialogs& dialogs_;
    RoutineCardContent content_;
    OrvanePanel* panel_ = nullptr;
    PlainLabel* icon_ = nullptr;
    PlainLabel* cadence_ = nullptr;
    PlainLabel* progress_ = nullptr;
    OrvaneButton* edit_ = nullptr;
    OrvaneButton* export_ = nullptr;
    std::vector<RoutineStepRow*> steps_;
    OrvaneButton* timer_ = nullptr;
    ModelBoundCheckBox* reset_ = nullptr;
    PlainLabel* note_ = nullptr;
    RoutineHistoryStripView* strip_ = nullptr;
};

}  // namespace orvane
