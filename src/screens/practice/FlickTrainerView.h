#pragma once

#include <QWidget>

#include <memory>

#include "features/practice/FlickTrainerModel.h"
#include "foundation/Signal.h"

namespace orvane {

class FlickBeatIndicator;
class OrvaneButton;
class OrvaneMarkChart;
class PlainLabel;

// The prayer-flick metronome: the beat, the latest offset, the share within
// ±100 ms, the offsets as bars and start, tap (also Space) and save. What it
// shows comes from `FlickTrainerModel`.
class FlickTrainerView : public QWidget {
    Q_OBJECT
public:
    // Everything passed in outlives the screen.
    FlickTrainerView(TrainerResultStore& store, const MonotonicClock& clock, DrillTickTimer& timer, CueAudioSink& audio,
                     QWidget* parent = nullptr);
    ~FlickTrainerView() override;

    FlickTrainerModel& model() { return *model_; }
    const OrvaneMarkChart& chart() const { return *chart_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    std::unique_ptr<FlickTrainerModel> model_;
    FlickBeatIndicator* beat_;
    PlainLabel* latest_;
    PlainLabel* accuracy_;
    OrvaneMarkChart* chart_;
    OrvaneButton* play_;
    OrvaneButton* tap_;
    OrvaneButton* save_;
    SignalConnection modelConnection_;
    SignalConnection storeConnection_;
};

}  // namespace orvane
