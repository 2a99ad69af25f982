#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "features/dps/DpsLaneBHandOff.h"
#include "features/dps/DpsLaneState.h"
#include "features/dps/DpsSinglePaneLogic.h"
#include "foundation/Signal.h"

class QVBoxLayout;

namespace orvane {

class DpsCalculatorScreenModel;
class DpsLaneInputStack;
class DpsWidthSwitch;
class MaxHitCardView;
class DpsTargetPicker;
class SingleLaneResultsPanel;
class UpgradePlannerPanel;

// The calculator's single-lane mode: one lane against one target, with the
// max-hit card, the exclusions and results, and the lane's inputs. Showing
// it fills in the defaults; afterwards it follows new worn-gear captures and
// hiscores snapshots through the calculator model's rules.
class DpsCalculatorSinglePane : public QWidget {
    Q_OBJECT
public:
    explicit DpsCalculatorSinglePane(DpsCalculatorScreenModel& model, QWidget* parent = nullptr);

    const DpsLaneState& lane() const { return lane_; }
    const std::string& selectedBossSlug() const { return selectedSlug_; }
    // Where the chosen target is remembered across the calculator's modes; the
    // pane starts on it when it is set and still in the list.
    void setTargetMemory(std::string& memory) { targetMemory_ = &memory; }
    DpsLaneInputStack* laneInputs() const { return stack_; }
    // Where the upgrade planner goes.
    QWidget* plannerSlot() const { return plannerSlot_; }
    UpgradePlannerPanel* upgradePlanner() const { return planner_; }
    // The root's lane-B hand-off; empty when the screen stands alone.
    void setLaneBHandOff(DpsLaneBHandOff handOff) { laneBHandOff_ = std::move(handOff); }
    const DpsLaneBHandOff& laneBHandOff() const { return laneBHandOff_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The pane's defaults (see DpsSinglePaneLogic::applyDefaults), once the
    // combat stats are read.
    void applyDefaults();
    void refresh();
    void laneEditedByInputs();
    void rebuildTargetPicker();

    DpsCalculatorScreenModel& model_;
    DpsLaneState lane_;
    std::string selectedSlug_;
    bool defaultsApplied_ = false;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    bool gearSyncPending_ = false;
    DpsSinglePaneLogic::LiveWatch watch_;
    std::vector<SignalConnection> connections_;

    MaxHitCardView* card_;
    QVBoxLayout* exclusionsLayout_;
    SingleLaneResultsPanel* results_;
    DpsWidthSwitch* resultsArrangement_;
    QVBoxLayout* loadoutHeaderLayout_;
    DpsWidthSwitch* buildArrangement_;
    QVBoxLayout* targetLayout_;
    DpsTargetPicker* target_ = nullptr;
    std::string* targetMemory_ = nullptr;
    DpsLaneInputStack* stack_;
    QWidget* plannerSlot_;
    UpgradePlannerPanel* planner_;
    DpsLaneBHandOff laneBHandOff_;
};

}  // namespace orvane
