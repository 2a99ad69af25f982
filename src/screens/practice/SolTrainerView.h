#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "features/practice/SolTrainerModel.h"
#include "foundation/Signal.h"

namespace orvane {

class OrvaneButton;
class PlainLabel;

// The classic Sol timing drill: the tell, the four responses, the status
// line and play, step and save. No restart and no keys; what it shows comes
// from `SolTrainerModel`.
class SolTrainerView : public QWidget {
    Q_OBJECT
public:
    // Everything passed in outlives the screen.
    SolTrainerView(TrainerResultStore& store, const MonotonicClock& clock, DrillTickTimer& timer,
                   QWidget* parent = nullptr);
    ~SolTrainerView() override;

    SolTrainerModel& model() { return *model_; }

private:
    void refresh();

    std::unique_ptr<SolTrainerModel> model_;
    PlainLabel* tell_;
    PlainLabel* accuracy_;
    std::vector<OrvaneButton*> responses_;
    PlainLabel* message_;
    OrvaneButton* play_;
    OrvaneButton* step_;
    OrvaneButton* save_;
    SignalConnection modelConnection_;
    SignalConnection storeConnection_;
};

}  // namespace orvane
