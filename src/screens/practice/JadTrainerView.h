#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "features/practice/JadTrainerModel.h"
#include "foundation/Signal.h"

class QCheckBox;
class QGridLayout;
class QLabel;

namespace orvane {

class JadCueTileView;
class OrvaneButton;
class OrvaneDropdown;
class PlainLabel;

// The classic Jad prayer trainer: mode, audio-cue switch, one cue tile per
// Jad, the three prayer buttons, the healer row, the session controls and
// the status line. The whole screen takes focus and offers every key press
// to the bound keys; what it shows comes from `JadTrainerModel`.
class JadTrainerView : public QWidget {
    Q_OBJECT
public:
    // Everything passed in outlives the screen.
    JadTrainerView(TrainerResultStore& store, UserDefaults& defaults, const MonotonicClock& clock,
                   DrillTickTimer& timer, CueAudioSink& audio, QWidget* parent = nullptr);
    ~JadTrainerView() override;

    JadTrainerModel& model() { return *model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void rebuildTiles();

    std::unique_ptr<JadTrainerModel> model_;
    PlainLabel* caption_;
    OrvaneDropdown* modeDropdown_;
    QCheckBox* audioCues_;
    QGridLayout* tileGrid_;
    std::vector<JadCueTileView*> tiles_;
    int tileColumns_ = 0;
    std::vector<OrvaneButton*> prayerButtons_;
    QWidget* healerRow_;
    PlainLabel* healerText_;
    OrvaneButton* play_;
    OrvaneButton* step_;
    OrvaneButton* restart_;
    OrvaneButton* save_;
    PlainLabel* tick_;
    PlainLabel* accuracy_;
    PlainLabel* status_;
    SignalConnection modelConnection_;
    SignalConnection storeConnection_;
};

}  // namespace orvane
