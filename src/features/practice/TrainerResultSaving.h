#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/practice/TrainerResultStore.h"
#include "foundation/Task.h"
#include "sim/CombatTrainerKind.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// What a trainer fixes at the press of "Save result".
struct TrainerResultPress {
    CombatTrainerKind trainer = CombatTrainerKind::jad;
    std::int64_t durationMilliseconds = 0;
    std::string metricsJSON;
};

// What the save task reads of the trainer when it starts.
struct TrainerResultFields {
    std::string mode;
    double accuracy = 0;
    std::uint64_t seed = 0;
};

// How a save ended: stored, or the player-facing reason it was not.
struct TrainerSaveOutcome {
    std::optional<std::string> failure;

    bool stored() const { return !failure; }
    friend bool operator==(const TrainerSaveOutcome&, const TrainerSaveOutcome&) = default;
};

// The classic trainers' one way of filing a result: a `SimResult` with a
// fresh id, the active profile and now, recorded through the store, which
// on success reloads the practice results and re-derives the profile's
// mistakes and keeps a failed write as its practice-results issue.
class TrainerResultSaving {
public:
    // Whole milliseconds from the start of the session to now, truncated.
    static std::int64_t durationMilliseconds(MonotonicInstant startedAt, MonotonicInstant now);

    // Without a player database or an active profile nothing is stored and
    // the model's issue is left alone; the outcome still says why.
    static Task<TrainerSaveOutcome> save(TrainerResultStore& store, TrainerResultPress press,
                                         TrainerResultFields fields);

    // Starts `save` without waiting for it; `done` gets the outcome unless
    // `alive` has expired by then (the trainer that pressed is gone).
    static void start(TrainerResultStore& store, TrainerResultPress press, TrainerResultFields fields,
                      std::weak_ptr<const bool> alive, std::function<void(TrainerSaveOutcome)> done);

    // The status line while a save is under way, and its failure's prefix.
    static constexpr const char* savingText = "Saving…";
    static std::string notSavedText(const std::string& reason);
    static constexpr const char* noActiveProfileText = "No active profile.";
};

}  // namespace orvane
