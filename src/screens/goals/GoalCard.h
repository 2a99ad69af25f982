#pragma once

#include <QWidget>

#include <vector>

#include "records/goals/PlayerGoal.h"

namespace orvane {

class ExportDialogs;
class GoalMilestoneRow;
class GoalsPageModel;
class LocalizedFormatter;
class OrvaneButton;
class OrvanePanel;
class PlainLabel;

// One goal on the Goals page: title, type and state, progress against the
// newest snapshot, pace, source, the template export, the confidence badge
// and the milestones as tick boxes. Built afresh on every page draw.
class GoalCard : public QWidget {
    Q_OBJECT
public:
    GoalCard(GoalsPageModel& model, PlayerGoal goal, ExportDialogs& dialogs, const LocalizedFormatter& formatter,
             QWidget* parent = nullptr);

    const PlayerGoal& goal() const { return goal_; }
    OrvanePanel* panel() const { return panel_; }
    PlainLabel* stateLabel() const { return state_; }
    // Null for custom goals.
    PlainLabel* paceLabel() const { return pace_; }
    OrvaneButton* exportButton() const { return export_; }
    const std::vector<GoalMilestoneRow*>& milestoneRows() const { return milestones_; }

    void exportTemplate();

private:
    GoalsPageModel& model_;
    PlayerGoal goal_;
    ExportDialogs& dialogs_;
    OrvanePanel* panel_ = nullptr;
    PlainLabel* state_ = nullptr;
    PlainLabel* pace_ = nullptr;
    OrvaneButton* export_ = nullptr;
    std::vector<GoalMilestoneRow*> milestones_;
};

}  // namespace orvane
