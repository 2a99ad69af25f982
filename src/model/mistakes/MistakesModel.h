#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"
#include "records/mistakes/MistakeBackfillSummary.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"
#include "storage/player/MistakeDerivation.h"

namespace orvane {

// The active profile's practice results and mistake events, and the
// re-derivation of stored mistake events after drills, reloads and posts.
class MistakesModel {
public:
    static constexpr std::int64_t simResultListLimit = 100;
    static constexpr std::int64_t mistakeEventListLimit = 500;

    MistakesModel(ModelContext& context, const ProfilesModel& profiles,
                  const Published<std::vector<MistakeKindDef>>& kinds,
                  std::shared_ptr<const MistakeDerivation> derivation);
    MistakesModel(const MistakesModel&) = delete;
    MistakesModel& operator=(const MistakesModel&) = delete;

    Published<std::vector<SimResult>> simResults;  // newest first
    Published<std::optional<std::string>> simResultsIssue;
    // The active profile's, oldest first (the reverse of the store's reads), so
    // that a live fight's new events are appended.
    Published<std::vector<MistakeEvent>> mistakeEvents;

    // Reads the active profile's newest practice results, then (where the
    // store keeps them) its newest mistake events; without a store or an
    // active profile both lists empty. A failed results read lands in
    // `simResultsIssue` and keeps both lists; a failed mistake read shows
    // none. A success clears the issue.
    Task<void> loadSimResults();
    // Reads every mistake event of the active profile.
    Task<void> loadMistakeEvents();
    // Saves a drill's result, reloads the practice results and re-derives the
    // result's profile; answers whether it was stored. A failed save is
    // reported and nothing else happens.
    Task<bool> recordDrillSimResult(SimResult result);
    // Re-derives and replaces the stored events of one profile (none: all).
    // None when nothing ran: no store, a store keeping no mistake events, no
    // loaded kinds, a failure (reported in `simResultsIssue`, never cleared
    // here) or a request folded into the run already under way for that
    // profile, which then runs once more when it ends.
    Task<std::optional<MistakeBackfillSummary>> deriveMistakeEvents(std::optional<std::string> profileID);
    // After a companion post, whose own commit re-derived the attempts its
    // combat telemetry filed (`MistakeEventStore::ingestEventRederivingMistakes`;
    // `rederived` absent when no kinds were usable, and the attempts are then
    // only looked up): reads back only their mistake events into
    // `mistakeEvents`. Answers the attempts touched (none for other events),
    // or nothing when they could not be told (a store keeping no mistake
    // events, a failure, which lands in `simResultsIssue`).
    struct RederivedInCommit {
        std::vector<std::string> attemptIDs;
        std::optional<std::string> failure;
    };
    Task<std::optional<std::vector<std::string>>> deriveAfterTelemetry(
        std::vector<RawPlayerEvent> events, std::optional<RederivedInCommit> rederived = std::nullopt);
    // The kinds and derivation a post's commit derives its attempts with;
    // none when no rebuild may run.
    struct PostRederivation {
        std::vector<MistakeKindDef> kinds;
        std::shared_ptr<const MistakeDerivation> derivation;
    };
    std::optional<PostRederivation> rederivationForPosts() const;

    // Whole-profile rebuilds started so far.
    std::size_t rebuildRuns() const { return rebuildRuns_; }

private:
    struct RunState {
        bool running = false;
        bool again = false;
    };
    // The store's capability and kinds, or none when no rebuild may run.
    std::optional<std::vector<MistakeKindDef>> usableKinds() const;
    Task<void> reloadEventsIfActive(std::optional<std::string> profileID);

    ModelContext& context_;
    const ProfilesModel& profiles_;
    const Published<std::vector<MistakeKindDef>>& kinds_;
    std::shared_ptr<const MistakeDerivation> derivation_;
    std::map<std::optional<std::string>, RunState> runs_;
    std::size_t rebuildRuns_ = 0;
};

}  // namespace orvane
