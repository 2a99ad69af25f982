#pragma once

#include <array>
#include <string>
#include <vector>

#include <QWidget>

#include "features/dps/DpsCompareLane.h"
#include "features/dps/DpsComparePresenter.h"
#include "foundation/Signal.h"

class QVBoxLayout;

namespace orvane {

class DpsCalculatorScreenModel;
class DpsLaneInputStack;
class DpsSegmentedPicker;
class OrvaneButton;
class DpsTargetPicker;
class OrvanePanel;

// The calculator's compare mode: lanes A, B and C against one shared
// target, with each lane's figures and its chips versus lane A. Lane B is
// the root's and outlives the view. The measured width picks the layout:
// lane C from 1100 px (kept, only hidden, below), one lane at a time with a
// delta summary at 360 px and below.
class DpsCompareView : public QWidget {
    Q_OBJECT
public:
    DpsCompareView(DpsCalculatorScreenModel& model, DpsLaneState& laneB, QWidget* parent = nullptr);

    const DpsComparePresenter& presenter() const { return presenter_; }
    DpsLaneInputStack* laneInputs(DpsCompareLane lane) const;
    QWidget* laneColumn(DpsCompareLane lane) const;
    bool showsLaneC() const { return showsLaneC_; }
    bool isCollapsed() const { return collapsed_; }
    // Where the chosen target is remembered across the calculator's modes; the
    // view starts on it when it is set and still in the list.
    void setTargetMemory(std::string& memory) { targetMemory_ = &memory; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void seedIfNeeded();

    struct LaneColumn {
        OrvanePanel* panel = nullptr;
        QVBoxLayout* header = nullptr;
        QVBoxLayout* chips = nullptr;
        QVBoxLayout* metrics = nullptr;
        DpsLaneInputStack* stack = nullptr;
    };

    void buildColumn(DpsCompareLane lane, QWidget* parent);
    void refresh();
    void refreshColumn(DpsCompareLane lane, const DpsComparePresenter::Scores& scores);
    void refreshSummary(const DpsComparePresenter::Scores& scores);
    void rebuildTargetPicker();
    void laneEditedByInputs(DpsCompareLane lane);
    void applyWidth(int width);
    void placeColumns();
    LaneColumn& column(DpsCompareLane lane) { return columns_[static_cast<std::size_t>(lane)]; }

    DpsCalculatorScreenModel& model_;
    DpsComparePresenter presenter_;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    bool showsLaneC_ = false;
    bool collapsed_ = false;
    std::vector<SignalConnection> connections_;

    QVBoxLayout* targetLayout_;
    DpsTargetPicker* target_ = nullptr;
    std::string* targetMemory_ = nullptr;
    OrvaneButton* copyAC_;
    OrvaneButton* copyBC_;
    QWidget* collapsedBlock_;
    QVBoxLayout* summaryLayout_;
    DpsSegmentedPicker* lanePicker_;
    std::array<LaneColumn, 3> columns_;
};

}  // namespace orvane
