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
#include "sim/SolTrainerSession.h"

namespace orvane {

// What the Sol timing trainer shows and does, without widgets: the session
// from seed 84 on the trainer clock, the tell, the chosen response and the
// saving of a result. It has no restart: a new trainer starts again.
class SolTrainerModel {
public:
    static constexpr std::uint64_t seed = 84;
    static constexpr std::string_view mode = "Phase 1 cues";
    static constexpr std::string_view firstStatus = "Wait for Sol's first tell.";
    static constexpr std::string_view savedStatus = "Sol drill saved.";

    // Everything passed in outlives the model.
    SolTrainerModel(TrainerResultStore& store, const MonotonicClock& clock, DrillTickTimer& timer);
    SolTrainerModel(const SolTrainerModel&) = delete;
    SolTrainerModel& operator=(const SolTrainerModel&) = delete;

    static std::vector<SolResponse> responses();

    const SolTrainerSession& session() const { return session_; }
    std::optional<SolAttackStyle> cue() const { return cue_; }
    const std::string& message() const { return message_; }
    bool isRunning() const { return clock_.isRunning(); }
    const TrainerClock& trainerClock() const { return clock_; }

    std::string tellText() const;
    std::int64_t accuracyPercent() const;
    std::string accuracyText() const;
    std::string playLabel() const { return isRunning() ? "Pause" : "Play"; }
    bool canSave() const;
    std::string metricsText() const;

    void setResponse(SolResponse response);
    void togglePlaying();
    void advance();
    void save();

    Signal<>& changed() { return changed_; }

private:
    void announce() { changed_.emit(); }

    TrainerResultStore& store_;
    const MonotonicClock& monotonic_;
    SolTrainerSession session_;
    std::optional<SolAttackStyle> cue_;
    std::string message_{firstStatus};
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    Signal<> changed_;
    TrainerClock clock_;
};

}  // namespace orvane
