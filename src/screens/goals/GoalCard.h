#pragma once

#include <QWidget>

#include <vector>

#include "features/goals/GoalCardFace.h"
#include "records/goals/PlayerGoal.h"

class QVBoxLayout;

namespace orvane {

class ExportDialogs;
class GoalMilestoneRow;
class GoalsPageModel;
class OrvaneButton;
class OrvanePanel;
class OrvaneProgressBar;
class PlainLabel;

// One goal on the Goals page: title, type and state, progress against the
// newest snapshot, pace, source, the template export, the confidence badge
// and the milestones as tick boxes. A page draw updates a card in place while
// its face keeps the same shape.
class GoalCard : public QWidget {
    Q_OBJECT
public:
    GoalCard(GoalsPageModel& model, PlayerGoal goal, GoalCardFace face, ExportDialogs& dialogs,
             QWidget* parent = nullptr);

    // Shows a newer record of the same goal; false, and nothing changed, when
    // the face needs other widgets and the card must be made afresh.
    bool showRecord(PlayerGoal goal, GoalCardFace face);

    const PlayerGoal& goal() const { return goal_; }
    const GoalCardFace& face() const { return face_; }
    OrvanePanel* panel() const { return panel_; }
    PlainLabel* stateLabel() const { return state_; }
    // Null for custom goals.
    PlainLabel* paceLabel() const { return pace_; }
    OrvaneButton* exportButton() const { return export_; }
    const std::vector<GoalMilestoneRow*>& milestoneRows() const { return milestones_; }

    void exportTemplate();

private:
    void showConfidence();

    GoalsPageModel& model_;
    PlayerGoal goal_;
    GoalCardFace face_;
    ExportDialogs& dialogs_;
    OrvanePanel* panel_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    PlainLabel* title_ = nullptr;
    PlainLabel* state_ = nullptr;
    OrvaneProgressBar* progress_ = nullptr;
    PlainLabel* detail_ = nullptr;
    QWidget* confidence_ = nullptr;
    PlainLabel* pace_ = nullptr;
    OrvaneButton* export_ = nullptr;
    std::vector<GoalMilestoneRow*> milestones_;
};

}  // namespace orvane
