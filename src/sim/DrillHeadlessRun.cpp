/*
 * Plays a whole drill in one call by driving a session model by hand. The loop sets the stepped
 * clock, lets the script make its requests, moves the clock on and steps the model once. The timer
 * and audio sink do nothing, so time passes only when the loop sets it.
 */
#include "sim/DrillHeadlessRun.h"

#include <chrono>
#include <utility>

#include "sim/DrillSessionModel.h"

namespace orvane {

namespace {

class SteppedClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override { return now_; }
    void set(MonotonicInstant instant) { now_ = instant; }

private:
    MonotonicInstant now_{};
};

// Ticks are driven by hand, so the loop's wake-ups are never needed.
class IdleTimer final : public DrillTickTimer {
public:
    void wakeAt(MonotonicInstant, std::function<void()>) override {}
    void cancel() override {}
};

class SilentAudio final : public CueAudioSink {
public:
    void playAlertSound(std::string_view) override {}
};

}  // namespace

DrillHeadlessRun DrillHeadlessRun::play(const DrillScenarioDefinition& scenario, std::uint64_t seed, std::int64_t ticks,
                                        const DrillInputScript& script, const std::string& profileID) {
    using namespace std::chrono_literals;
    SteppedClock clock;
    IdleTimer timer;
    SilentAudio audio;
    // Declared after the clock, timer and sink, so the model is destroyed before them.
    DrillSessionModel model(scenario, seed, 99, 99, 0, false, clock, timer, audio);
    const MonotonicInstant start = clock.now();
    model.play();
    std::int64_t played = 0;
    // The end is tested before each tick, so requests scripted for later ticks are not made.
    for (std::int64_t tick = 1; tick <= ticks && !model.state().review.ended; ++tick) {
        // For tick 3 the requests fall at 1500 ms and the step at 1800 ms after the start.
        clock.set(start + (tick - 1) * 600ms + 300ms);
        script.applyBefore(tick, model);
        clock.set(start + tick * 600ms);
        model.stepOnce();
        played = tick;
    }
    model.pause();
    return {model.state(), played, model.statusMessage(), model.makePersistedResult(profileID)};
}

}  // namespace orvane
