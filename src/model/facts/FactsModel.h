#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/DerivedEventWrites.h"
#include "events/RawPlayerEvent.h"
#include "features/codex/CAPluginReport.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/audit/AuditModel.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"
#include "records/facts/FactObservation.h"
#include "records/facts/ResolvedFact.h"

namespace orvane {

// What the store knows of the active profile as facts: completion marks,
// unlocks, quarantined observations waiting for an answer, kill counts, the
// collection log and boosted levels; their reload steps and the answers.
class FactsModel {
public:
    using BoostedLevels = Published<std::map<std::string, std::int64_t>>;

    FactsModel(ModelContext& context, const ProfilesModel& profiles, AuditModel& audit)
        : connectBoostedLevels(ownBoostedLevels_), context_(context), profiles_(profiles), audit_(audit) {}
    // Boosted levels written into a map another model owns (the DPS calculator's).
    FactsModel(ModelContext& context, const ProfilesModel& profiles, AuditModel& audit, BoostedLevels& boostedLevels)
        : connectBoostedLevels(boostedLevels), context_(context), profiles_(profiles), audit_(audit) {}
    FactsModel(const FactsModel&) = delete;
    FactsModel& operator=(const FactsModel&) = delete;

    Published<std::map<std::string, ResolvedFact>> questCompletionFacts;
    Published<std::map<std::string, ResolvedFact>> diaryTaskCompletionFacts;
    // Whole diaries a plug-in reported done, by diary slug ("varrock-hard").
    Published<std::map<std::string, ResolvedFact>> diaryCompletionFacts;
    Published<std::map<std::string, ResolvedFact>> caTaskCompletionFacts;
    Published<std::map<std::string, ResolvedFact>> caTaskNameCompletionFacts;
    // Read with the completion maps from the stored Dink events.
    Published<CAPluginReport> caPluginReport;
    Published<std::vector<FactObservation>> quarantinedFacts;
    // The note on the player's last completion change (a cleared mark kept
    // for review), for the page where the change was made; not an error.
    Published<std::optional<std::string>> completionNotice;
    Published<std::map<std::string, bool>> unlockOwnership;
    Published<std::map<std::string, std::int64_t>> bossKillCounts;
    // The newest synced base level of each skill, by skill name.
    Published<std::map<std::string, std::int64_t>> syncedLevels;
    Published<std::map<std::string, bool>> collectionLogFacts;
    // Boosted levels by skill name from companion skill events, for the DPS
    // calculator; a later observation at the base level removes the boost.
    BoostedLevels& connectBoostedLevels;

    // Each does nothing without a store or an active profile; a failure
    // lands in `companionIssue`.
    Task<void> setUnlockOwned(std::string slug, bool owned);
    Task<void> acceptQuarantinedFact(FactObservation observation);
    Task<void> rejectQuarantinedFact(FactObservation observation);

    // Reload steps; each reports its own failure and never ends the reload.
    // The four completion maps and the latest audit report in one worker
    // hop, published in order up to the first failing read.
    Task<void> reloadCompletionMaps(std::string profileID);
    Task<void> reloadQuarantinedFacts(std::string profileID);
    Task<void> reloadUnlockFacts(std::string profileID);
    // Kill counts, then the collection log.
    Task<void> reloadBossFacts(std::string profileID);
    // The collection log alone.
    Task<void> reloadCollectionLog(std::string profileID);
    // Boosted and synced levels, rebuilt from the stored skill facts.
    Task<void> reloadConnectBoostedLevels(std::string profileID);

    // After a post: what the stored event of the active profile implied
    // (`writes`), folded in or re-read for that kind alone. During an import
    // (`importing`) the quarantined list is read once, at its end, by
    // `finishImport`, instead of after every fact that may have gone backwards.
    Task<void> applyEventFacts(RawPlayerEvent event, DerivedEventWrites writes, bool importing = false);
    Task<void> finishImport();
    // A stored skill event's boost, kept only above its base level.
    void noteConnectBoostedLevel(const RawPlayerEvent& event);

private:
    // The profile whose quarantined list an import left to read at its end.
    std::optional<std::string> quarantineDeferredFor_;
    BoostedLevels ownBoostedLevels_;
    ModelContext& context_;
    const ProfilesModel& profiles_;
    AuditModel& audit_;
};

}  // namespace orvane
