/*
 * Supplies the short forms of the store's operations on top of its virtual ones, holding no state
 * of its own. Writes get the current time, a fresh id or a monotonicity rule and pass to the
 * longer overload, which argument count selects. Fact reads fetch raw observations and hand them
 * to FactResolver, one entity at a time. A subclass that overrides one of these overloaded names
 * hides the short form, unless it is called through PlayerDatabase or brought in with a using
 * declaration.
 */
#include "storage/player/PlayerDatabase.h"

#include "foundation/RandomUuid.h"
#include "storage/player/FactResolver.h"

namespace orvane {

namespace {

Instant now() { return std::chrono::system_clock::now(); }

FactObservation manualObservation(const std::string& profileID, const std::string& entityType,
                                  const std::string& entityKey, const std::string& factKey, bool value,
                                  Instant observedAt) {
    // The values are positional and must follow FactObservation's member order. The boolean is
    // stored as the text "true" or "false", and a new id per call makes repeated settings separate
    // observations.
    return {randomUuidText(),         profileID,          entityType, entityKey, factKey,
            value ? "true" : "false", FactSource::manual, observedAt, false};
}

// Groups observations that arrive ordered by entity key and resolves each group.
std::map<std::string, ResolvedFact> resolvedByEntityKey(const std::vector<FactObservation>& observations) {
    // Grouping looks at the entity key alone, so callers must pass rows of one profile, entity
    // type and fact key. The map gathers a key's rows even if they are not adjacent, and keeps
    // their arrival order within the group.
    std::map<std::string, std::vector<FactObservation>> groups;
    for (const auto& observation : observations) {
        groups[observation.entityKey].push_back(observation);
    }
    std::map<std::string, ResolvedFact> resolved;
    for (const auto& [entityKey, group] : groups) {
        // An entity whose observations resolve to nothing is left out of the result, so callers
        // must treat a missing key as "no fact".
        if (auto fact = FactResolver::resolve(group)) {
            resolved.emplace(entityKey, std::move(*fact));
        }
    }
    return resolved;
}

}  // namespace

void PlayerDatabase::setActiveProfile(const std::string& id) { setActiveProfile(id, now()); }

void PlayerDatabase::renameProfile(const std::string& id, const std::string& name) { renameProfile(id, name, now()); }

void PlayerDatabase::updateProfileAccountType(const std::string& id, AccountType accountType) {
    updateProfileAccountType(id, accountType, now());
}

void PlayerDatabase::archiveProfile(const std::string& id) { archiveProfile(id, now()); }

HiscoreSnapshot PlayerDatabase::saveHiscoresSnapshot(const std::string& profileID, const HiscoresFetchResult& result) {
    return saveHiscoresSnapshot(profileID, result, now());
}

// Without a monotonicity rule no direction counts as backwards, so a value may change either way.
FactObservation PlayerDatabase::appendFact(const FactObservation& observation) {
    return appendFact(observation, std::nullopt);
}

PlayerDataExportEnvelope PlayerDatabase::makeExport(const std::string& appVersion) {
    return makeExport(appVersion, now());
}

std::vector<PersonalBestRecord> PlayerDatabase::fetchPersonalBests(const std::string& profileID) {
    return fetchPersonalBests(profileID, std::nullopt);
}

std::vector<CombatAttempt> PlayerDatabase::fetchAttempts(const std::string& profileID) {
    return fetchAttempts(profileID, std::nullopt);
}

CombatAttempt PlayerDatabase::insertManualAttempt(const std::string& profileID, const std::string& encounterSlug,
                                                  AttemptOutcome outcome, std::optional<std::int64_t> deepestWave,
                                                  std::optional<std::int64_t> durationSeconds,
                                                  const std::optional<std::string>& notes) {
    // The current time stands for the end of a finished attempt: with a duration of 90 seconds,
    // the stored start lies 90 seconds before this call.
    return insertManualAttempt(profileID, encounterSlug, outcome, deepestWave, durationSeconds, notes, now(),
                               randomUuidText());
}

FactObservation PlayerDatabase::setCompletionFact(const std::string& profileID, const std::string& entityType,
                                                  const std::string& entityKey, bool completed, Instant observedAt) {
    // Setting true and later false moves the fact backwards, so the second observation lands under
    // the quarantined key. Callers should check the returned observation instead of assuming the
    // change took effect.
    return appendFact(manualObservation(profileID, entityType, entityKey, "completed", completed, observedAt),
                      FactMonotonicity::falseToTrue);
}

FactObservation PlayerDatabase::setUnlockOwned(const std::string& profileID, const std::string& entityKey, bool owned,
                                               Instant observedAt) {
    // Goes through the overload without a rule, so an unlock marked owned by mistake can be set
    // back to false.
    return appendFact(manualObservation(profileID, "unlock", entityKey, "owned", owned, observedAt));
}

std::optional<ResolvedFact> PlayerDatabase::resolvedFact(const std::string& profileID, const std::string& entityType,
                                                         const std::string& entityKey, const std::string& factKey) {
    return FactResolver::resolve(fetchFacts(profileID, entityType, entityKey, factKey));
}

std::map<std::string, ResolvedFact> PlayerDatabase::fetchResolvedCompletionFacts(const std::string& profileID,
                                                                                 const std::string& entityType) {
    return resolvedByEntityKey(fetchCompletionFacts(profileID, entityType));
}

std::map<std::string, ResolvedFact> PlayerDatabase::fetchUnlockFacts(const std::string& profileID) {
    // These two names must match what setUnlockOwned writes, or manual unlocks would no longer be
    // found here.
    return resolvedByEntityKey(fetchFactsForEntityType(profileID, "unlock", "owned"));
}

std::vector<DeathAttemptSuggestion> PlayerDatabase::fetchDeathAttemptSuggestions(const std::string& profileID,
                                                                                 const EncounterCatalog& catalog) {
    // The 20 caps the deaths read, not the matches: if 5 of the 20 newest unlinked deaths fall in
    // a known encounter's region, 5 suggestions come back.
    return fetchDeathAttemptSuggestions(profileID, catalog, 20);
}

std::optional<CombatAttempt> PlayerDatabase::insertInferredAttemptFromDeath(const std::string& profileID,
                                                                            const std::string& deathEventID,
                                                                            const std::string& encounterSlug,
                                                                            Instant occurredAt) {
    // The new id does not make a repeat call succeed: the link to the death decides, so a second
    // call for the same death returns nothing.
    return insertInferredAttemptFromDeath(profileID, deathEventID, encounterSlug, occurredAt, randomUuidText());
}

}  // namespace orvane
