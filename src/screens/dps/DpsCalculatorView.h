#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "features/dps/DpsCalculatorRootState.h"
#include "features/dps/DpsLaneBHandOff.h"

class QVBoxLayout;

namespace orvane {

class DpsCalculatorScreenModel;
class DpsCalculatorSinglePane;
class DpsCompareView;
class DpsSegmentedPicker;
class PlainLabel;

// The DPS calculator tool: the Calculator / Compare mode control, the lane-B
// banner and the mode's screen. A mode left is discarded with its state;
// only lane B and the banner outlive a switch, and only while this view
// lives (the Tools tab makes it anew).
class DpsCalculatorView : public QWidget {
    Q_OBJECT
public:
    explicit DpsCalculatorView(DpsCalculatorScreenModel& model, QWidget* parent = nullptr);
    ~DpsCalculatorView() override;

    DpsCalculatorMode mode() const { return state_.mode; }
    void setMode(DpsCalculatorMode mode);
    const DpsLaneState& laneB() const { return state_.laneB; }
    const std::optional<std::string>& laneBBanner() const { return state_.laneBBanner; }
    // The screen of the current mode; the other is null.
    DpsCalculatorSinglePane* singlePane() const { return single_; }
    DpsCompareView* compareView() const { return compare_; }
    // Lane B, the banner, then Compare; what the single-lane screen is given.
    DpsLaneBHandOff laneBHandOff();

private:
    void showMode();

    DpsCalculatorScreenModel& model_;
    DpsCalculatorRootState state_;
    DpsSegmentedPicker* modePicker_;
    PlainLabel* banner_;
    QVBoxLayout* contentLayout_;
    QWidget* content_ = nullptr;
    DpsCalculatorSinglePane* single_ = nullptr;
    DpsCompareView* compare_ = nullptr;
};

}  // namespace orvane
