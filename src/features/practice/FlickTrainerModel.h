#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/practice/TrainerClock.h"
#include "features/practice/TrainerResultStore.h"
#include "foundation/Signal.h"
#include "kit/ColorToken.h"
#include "sim/CueAudioSink.h"
#include "sim/FlickTrainerSession.h"

namespace orvane {

// What the prayer-flick metronome shows and does, without widgets: a beat
// (and its click) on every tick of the trainer clock while running, each
// press's offset from the closer beat, and the saving of the offsets.
class FlickTrainerModel {
public:
    static constexpr std::string_view mode = "1-tick";
    static constexpr std::string_view beatSound = "Tink";
    static constexpr double chartLow = -300;
    static constexpr double chartHigh = 300;

    struct Bar {
        std::int64_t sample = 0;  // its position, from 1
        std::int64_t offsetMs = 0;
        ColorToken color = ColorToken::accentMoss;
    };

    // Everything passed in outlives the model.
    FlickTrainerModel(TrainerResultStore& store, const MonotonicClock& clock, DrillTickTimer& timer,
                      CueAudioSink& audio);
    FlickTrainerModel(const FlickTrainerModel&) = delete;
    FlickTrainerModel& operator=(const FlickTrainerModel&) = delete;

    const FlickTrainerSession& session() const { return session_; }
    bool isRunning() const { return clock_.isRunning(); }
    std::optional<std::int64_t> latestOffset() const { return latestOffset_; }
    const TrainerClock& trainerClock() const { return clock_; }

    std::string latestText() const;
    std::int64_t accuracyPercent() const;
    std::string accuracyText() const;
    std::vector<Bar> bars() const;
    std::string playLabel() const { return isRunning() ? "Pause" : "Start"; }
    bool canTap() const { return isRunning(); }
    bool canSave() const;
    std::string metricsText() const;

    void togglePlaying();
    void beat();
    // Records the press's offset; nothing while stopped.
    void recordTap();
    void save();

    Signal<>& changed() { return changed_; }

private:
    void announce() { changed_.emit(); }

    TrainerResultStore& store_;
    const MonotonicClock& monotonic_;
    CueAudioSink& audio_;
    FlickTrainerSession session_;
    std::optional<std::int64_t> latestOffset_;
    MonotonicInstant beatAt_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    Signal<> changed_;
    TrainerClock clock_;
};

}  // namespace orvane
