#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "sim/CueAudioSink.h"
#include "sim/DrillActorState.h"
#include "sim/DrillElapsedClock.h"
#include "sim/DrillLatencyTracker.h"
#include "sim/DrillPracticeSpeed.h"
#include "sim/DrillRules.h"
#include "sim/DrillScenarioDefinition.h"
#include "sim/DrillState.h"
#include "sim/DrillSupply.h"
#include "sim/DrillTickTimer.h"
#include "sim/JadAttackStyle.h"
#include "sim/JadPrayer.h"
#include "sim/MonotonicClock.h"
#include "sim/ScheduledHit.h"
#include "sim/SeededTickRandom.h"
#include "sim/SimResult.h"
#include "sim/TilePoint.h"

namespace orvane {

// One attempt at one drill scenario in real time: owns the state, the seeded
// random source and the clock loop, queues the player's input between ticks
// and keeps the status line. Main thread only. The clock, the tick timer and
// the cue sounds are passed in and must outlive the model.
class DrillSessionModel {
public:
    // The observable fields; `changed` names one whenever its value changes
    // (an equal assignment stays silent).
    enum class Field {
        state,
        rules,
        isPlaying,
        practiceSpeed,
        statusMessage,
        latestLatencyMs,
        audioCuesEnabled,
        selectedLoadoutPresetID,
        lastOverheadUsed,
        arenaOwnsAudioCues,
        rng,
        elapsedClock,
        latencyTracker,
        pendingInput,
        lastTickInstant,
        clockTask,
    };

    DrillSessionModel(DrillScenarioDefinition scenario, std::uint64_t seed, std::int64_t hitpointsLevel,
                      std::int64_t prayerLevel, std::int64_t prayerBonus, bool audioCuesEnabled,
                      const MonotonicClock& clock, DrillTickTimer& timer, CueAudioSink& audio);
    ~DrillSessionModel();
    DrillSessionModel(const DrillSessionModel&) = delete;
    DrillSessionModel& operator=(const DrillSessionModel&) = delete;

    Signal<Field> changed;

    const DrillScenarioDefinition& scenario() const { return scenario_; }
    std::uint64_t seed() const { return seed_; }
    const DrillState& state() const { return state_; }
    const DrillRules& rules() const { return rules_; }
    bool isPlaying() const { return isPlaying_; }
    DrillPracticeSpeed practiceSpeed() const { return practiceSpeed_; }
    // Changes the stored speed only; a running loop keeps its cadence until restarted.
    void setPracticeSpeedValue(DrillPracticeSpeed speed);
    const std::string& statusMessage() const { return statusMessage_; }
    void setStatusMessage(std::string message);
    std::optional<std::int64_t> latestLatencyMs() const { return latestLatencyMs_; }
    bool audioCuesEnabled() const { return audioCuesEnabled_; }
    void setAudioCuesEnabled(bool enabled);
    const std::string& selectedLoadoutPresetID() const { return selectedLoadoutPresetID_; }
    std::optional<JadPrayer> lastOverheadUsed() const { return lastOverheadUsed_; }
    bool arenaOwnsAudioCues() const { return arenaOwnsAudioCues_; }
    void setArenaOwnsAudioCues(bool owns);
    bool hasClockLoop() const { return clockTask_; }

    // Lifecycle.
    void play();
    void pause();
    // Rebuilds the attempt (absent levels keep the current maxima) and leaves it paused.
    void restart(std::optional<std::int64_t> hitpointsLevel = std::nullopt,
                 std::optional<std::int64_t> prayerLevel = std::nullopt);
    void setPracticeSpeed(DrillPracticeSpeed speed);
    // One tick now, playing or not.
    void stepOnce();

    // Read-outs, computed afresh on every call.
    double fractionalTick() const;
    std::vector<ScheduledHit> pendingProjectiles() const;
    std::vector<DrillActorState> healerActors() const;
    std::int64_t elapsedMilliseconds() const;
    JadPrayer displayedOverhead() const;

    // Input, applied by the next tick.
    void setOverhead(JadPrayer prayer);
    void toggleQuickPrayer();
    void useSupply(DrillSupply::Kind kind, std::optional<std::int64_t> slotIndex = std::nullopt);
    void useSupply(std::int64_t slotIndex);
    void tagActor(const std::string& id);
    void tagHealer(std::int64_t number);
    void moveTo(TilePoint tile);
    void toggleRun();
    // Bound keys first (letter case ignored), then 4 to 7 for healers and Q, W, E, R for supplies.
    bool handleKey(const std::string& key, const std::string& magicKey, const std::string& rangedKey,
                   const std::string& offKey);
    void selectLoadoutPreset(const std::string& id);
    void setPrayerBonus(std::int64_t bonus);

    // The practice result of the attempt so far; changes nothing.
    SimResult makePersistedResult(const std::string& profileID) const;

private:
    template <typename T>
    void assign(T& field, T value, Field name);
    void notify(Field name) { changed.emit(name); }

    void restartClockLoop();
    void cancelClockLoop();
    void scheduleLoopWake(std::uint64_t generation, MonotonicInstant deadline, MonotonicDuration interval);
    void advanceOneTick();
    void playCueAudio(JadAttackStyle style);
    void clearPendingInput();

    DrillScenarioDefinition scenario_;
    std::uint64_t seed_;
    DrillState state_;
    DrillRules rules_;
    bool isPlaying_ = false;
    DrillPracticeSpeed practiceSpeed_ = DrillPracticeSpeed::normal;
    std::string statusMessage_;
    std::optional<std::int64_t> latestLatencyMs_;
    bool audioCuesEnabled_ = false;
    std::string selectedLoadoutPresetID_;
    std::optional<JadPrayer> lastOverheadUsed_;
    bool arenaOwnsAudioCues_ = false;
    SeededTickRandom rng_;
    DrillElapsedClock elapsedClock_;
    DrillLatencyTracker latencyTracker_;
    std::optional<JadPrayer> pendingOverhead_;
    std::optional<std::int64_t> pendingOverheadLatencyMs_;
    std::optional<TilePoint> pendingMove_;
    std::optional<DrillSupply::Kind> pendingSupply_;
    std::optional<std::int64_t> pendingSupplySlot_;
    bool pendingRunToggle_ = false;
    std::optional<std::string> pendingTag_;
    std::optional<MonotonicInstant> lastTickInstant_;
    bool clockTask_ = false;
    // Bumped whenever a loop is cancelled, so a stale wake-up does nothing.
    std::uint64_t loopGeneration_ = 0;

    const MonotonicClock& clock_;
    DrillTickTimer& timer_;
    CueAudioSink& audio_;
};

}  // namespace orvane
