#pragma once

#include <QString>
#include <QWidget>

#include "features/practice/MechanicScenePlayback.h"

class QTimer;

namespace orvane {

class MechanicSceneCanvas;
class OrvaneButton;
class PlainLabel;

// Plays one mechanic lesson: the canvas, its caption, Play / Step / Restart,
// the speed toggle and the tick counter. Two clocks (0.6 s and 1.2 s) run for
// the view's whole life; each advances the lesson only while it is playing at
// that clock's speed.
class MechanicScenePlayerView : public QWidget {
    Q_OBJECT
public:
    enum class PlaybackSpeed { normal, half };
    static QString speedTitle(PlaybackSpeed speed);
    static QString tickText(std::int64_t tick, std::int64_t maximum);

    explicit MechanicScenePlayerView(MechanicScene scene, QWidget* parent = nullptr);

    const MechanicScenePlayback& playback() const { return playback_; }
    bool isPlaying() const { return playing_; }
    PlaybackSpeed speed() const { return speed_; }

    void togglePlaying();
    // One tick forward; reaching the end stops playing.
    void advance();
    void restart();
    void toggleSpeed();

    // What each clock does when it fires; public so a test fires them by hand.
    void normalClockFired();
    void halfClockFired();
    QTimer* normalClock() const { return normalClock_; }
    QTimer* halfClock() const { return halfClock_; }

private:
    void refresh();

    MechanicScenePlayback playback_;
    bool playing_ = false;
    PlaybackSpeed speed_ = PlaybackSpeed::normal;
    MechanicSceneCanvas* canvas_;
    PlainLabel* caption_;
    OrvaneButton* play_;
    OrvaneButton* step_;
    OrvaneButton* restart_;
    OrvaneButton* speedButton_;
    PlainLabel* tick_;
    QTimer* normalClock_;
    QTimer* halfClock_;
};

}  // namespace orvane
