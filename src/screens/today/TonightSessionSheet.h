#pragma once

#include <QDialog>

#include <cstdint>

#include "foundation/Signal.h"

class QVBoxLayout;

namespace orvane {

class OrvaneButton;
class TodayPlanningModel;
class TonightDurationChip;

// "Tonight I have N minutes": the window chips and the blocks the planner
// fits into the chosen window, asked of the model afresh on every change.
// The window starts at 45 minutes each time and is never written back.
class TonightSessionSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int contentMaximumWidth = 560;

    explicit TonightSessionSheet(TodayPlanningModel& model, QWidget* parent = nullptr);

    std::int64_t selectedDuration() const { return selectedDuration_; }
    void selectDuration(std::int64_t minutes);

    OrvaneButton* doneButton() const { return done_; }
    OrvaneButton* openToolsButton() const { return openTools_; }
    QList<TonightDurationChip*> chips() const;

Q_SIGNALS:
    // After the sheet has closed.
    void openToolsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    QWidget* header(QWidget* parent) const;
    QWidget* durationPicker(QWidget* parent);
    QWidget* suggestionsSection(QWidget* parent) const;
    QWidget* toolsLink(QWidget* parent);

    TodayPlanningModel& model_;
    std::int64_t selectedDuration_;
    OrvaneButton* done_ = nullptr;
    OrvaneButton* openTools_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* content_ = nullptr;
    SignalConnection changed_;
};

}  // namespace orvane
