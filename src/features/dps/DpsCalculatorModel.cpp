/*
 * Keeps the calculator's preset, gear and level state and returns loadouts and levels for the
 * caller to write into its lanes. Preset actions run against a copy of the store on the worker,
 * resume on home, reload the list and then publish the outcome; attach has to come first, or they
 * leave the store alone. The gear and level handlers share seeding flags: the first usable call
 * seeds, later snapshots apply only while the user has not taken over, and resetSeeding starts
 * that cycle again.
 */
#include "features/dps/DpsCalculatorModel.h"

#include <algorithm>
#include <exception>

#include "features/dps/DpsLiveLoadoutSync.h"

namespace orvane {

namespace {

// Published announces every assignment; the calculator's fields announce
// only real changes.
template <typename T>
void assignIfChanged(Published<T>& field, T value) {
    if (!(field() == value)) {
        field.set(std::move(value));
    }
}

std::string quotedStatus(const char* verb, const std::string& name) { return std::string(verb) + "\"" + name + "\"."; }

}  // namespace

void DpsCalculatorModel::attach(std::shared_ptr<PlayerDatabase> database, Executor& worker, Executor& home,
                                LoadoutPresetStore::Now now) {
    store_.emplace(std::move(database), std::move(now));
    // Only the addresses are kept, so both executors must outlive every preset action started
    // here.
    worker_ = &worker;
    home_ = &home;
}

FactSource DpsCalculatorModel::gearSource() const {
    // Either an id or a capture time counts as having seen gear. An edit made before both still
    // reads unknown, not manual.
    if (!latestGearSnapshotID() && !gearCapturedAt()) {
        return FactSource::unknown;
    }
    return userDidEditLoadout() ? FactSource::manual : FactSource::synced;
}

template <typename F>
auto DpsCalculatorModel::onStoreWorker(F work) {
    // The closure owns its own copy of the store, so the worker does not read store_ while home
    // may be using the model. Dereferencing store_ here means callers must check it first.
    return runOn(*worker_, *home_, [store = *store_, work = std::move(work)] { return work(store); });
}

// Hands the failure text back instead of publishing it, so an action that itself succeeded can
// still show its status next to the reload's problem.
Task<std::optional<std::string>> DpsCalculatorModel::reloadFromStore(std::optional<std::string> profileID) {
    // Having no store or no profile is not a failure: the list and the selection are emptied and
    // no text is returned.
    if (!store_ || !profileID) {
        assignIfChanged(presets, {});
        assignIfChanged(selectedPresetID, std::string());
        co_return std::nullopt;
    }
    std::optional<std::vector<DpsLoadoutPreset>> fetched;
    std::optional<std::string> failure;
    try {
        auto work = onStoreWorker([id = *profileID](const LoadoutPresetStore& store) { return store.fetch(id); });
        fetched = co_await work;
    } catch (const std::exception& error) {
        // The text is copied because what() points into the exception, which does not outlive the
        // handler.
        failure = error.what();
    }
    // A failed read leaves the earlier list and selection in place.
    if (failure) {
        co_return failure;
    }
    assignIfChanged(presets, std::move(*fetched));
    const auto& list = presets();
    // The selection survives if its id is still listed, otherwise it moves to the first preset.
    // With p1 and p2 listed, a selection of p2 stays; once p2 is gone p1 takes over, and an empty
    // list gives an empty id.
    const bool kept =
        std::any_of(list.begin(), list.end(), [this](const DpsLoadoutPreset& p) { return p.id == selectedPresetID(); });
    if (!kept) {
        assignIfChanged(selectedPresetID, list.empty() ? std::string() : list.front().id);
    }
    co_return std::nullopt;
}

Task<void> DpsCalculatorModel::reloadPresets(std::optional<std::string> profileID) {
    auto reload = reloadFromStore(std::move(profileID));
    auto failure = co_await reload;
    // A reload that worked returns no text, so this also clears an issue left by an earlier
    // action.
    assignIfChanged(presetsIssue, std::move(failure));
}

// Must run after the reload, because reloadFromStore may have moved the selection to the first
// preset. Setting the id here puts it on the preset just acted on, even when the reload failed.
void DpsCalculatorModel::reportSuccess(std::string presetID, std::string status,
                                       std::optional<std::string> reloadFailure) {
    assignIfChanged(selectedPresetID, std::move(presetID));
    assignIfChanged(statusMessage, std::optional(std::move(status)));
    // A reload that failed after the action keeps its text, so a stale list is not hidden.
    assignIfChanged(presetsIssue, std::move(reloadFailure));
}

// Returns the preset as the store gave it back. Both a missing store and a failed save give
// nullopt, but only the failed save sets presetsIssue.
Task<std::optional<DpsLoadoutPreset>> DpsCalculatorModel::savePreset(DpsLoadoutPreset preset) {
    if (!store_) {
        co_return std::nullopt;
    }
    std::optional<DpsLoadoutPreset> saved;
    std::optional<std::string> failure;
    try {
        auto work =
            onStoreWorker([preset = std::move(preset)](const LoadoutPresetStore& store) { return store.save(preset); });
        saved = co_await work;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // On failure the list, the selection and the last status message keep their values.
    if (failure) {
        assignIfChanged(presetsIssue, std::move(failure));
        co_return std::nullopt;
    }
    auto reload = reloadFromStore(saved->profileID);
    auto reloadFailure = co_await reload;
    reportSuccess(saved->id, quotedStatus("Saved ", saved->name), std::move(reloadFailure));
    co_return saved;
}

Task<void> DpsCalculatorModel::renameSelected(std::string name) {
    if (!store_ || selectedPresetID().empty()) {
        co_return;
    }
    std::optional<DpsLoadoutPreset> renamed;
    std::optional<std::string> failure;
    try {
        // The id is copied before the wait, so choosing another preset meanwhile does not redirect
        // the rename.
        auto work = onStoreWorker([id = selectedPresetID(), name = std::move(name)](const LoadoutPresetStore& store) {
            return store.rename(id, name);
        });
        renamed = co_await work;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        assignIfChanged(presetsIssue, std::move(failure));
        co_return;
    }
    auto reload = reloadFromStore(renamed->profileID);
    auto reloadFailure = co_await reload;
    reportSuccess(renamed->id, quotedStatus("Renamed to ", renamed->name), std::move(reloadFailure));
}

Task<void> DpsCalculatorModel::duplicateSelected() {
    if (!store_ || selectedPresetID().empty()) {
        co_return;
    }
    std::optional<DpsLoadoutPreset> copy;
    std::optional<std::string> failure;
    try {
        auto work =
            onStoreWorker([id = selectedPresetID()](const LoadoutPresetStore& store) { return store.duplicate(id); });
        copy = co_await work;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        assignIfChanged(presetsIssue, std::move(failure));
        co_return;
    }
    auto reload = reloadFromStore(copy->profileID);
    auto reloadFailure = co_await reload;
    // Passing the copy's id moves the selection off the original, so a rename that follows acts on
    // the copy.
    reportSuccess(copy->id, quotedStatus("Duplicated ", copy->name), std::move(reloadFailure));
}

Task<void> DpsCalculatorModel::deleteSelected() {
    if (!store_ || selectedPresetID().empty()) {
        co_return;
    }
    // The removal hands back no preset to take the profile from, unlike save and rename, so it is
    // read from the loaded list before anything changes.
    std::optional<std::string> profileID;
    for (const auto& preset : presets()) {
        if (preset.id == selectedPresetID()) {
            profileID = preset.profileID;
        }
    }
    std::optional<std::string> failure;
    try {
        auto work = onStoreWorker([id = selectedPresetID()](const LoadoutPresetStore& store) {
            store.remove(id);
            return true;
        });
        co_await work;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        assignIfChanged(presetsIssue, std::move(failure));
        co_return;
    }
    auto reload = reloadFromStore(profileID);
    auto reloadFailure = co_await reload;
    // There is no preset left to select, so reportSuccess is not used. A reload that worked has
    // already moved the selection off the deleted id.
    assignIfChanged(statusMessage, std::optional<std::string>("Deleted preset."));
    assignIfChanged(presetsIssue, std::move(reloadFailure));
}

Task<std::optional<DpsLoadoutPreset>> DpsCalculatorModel::importEnvelope(OrvaneRSLoadoutEnvelope envelope,
                                                                         std::string profileID) {
    if (!store_) {
        co_return std::nullopt;
    }
    std::optional<DpsLoadoutPreset> imported;
    std::optional<std::string> failure;
    try {
        // The envelope is moved because nothing needs it afterwards; profileID is copied because
        // the reload below still does.
        auto work = onStoreWorker([envelope = std::move(envelope), profileID](const LoadoutPresetStore& store) {
            return store.importPreset(profileID, envelope);
        });
        imported = co_await work;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        assignIfChanged(presetsIssue, std::move(failure));
        co_return std::nullopt;
    }
    auto reload = reloadFromStore(profileID);
    auto reloadFailure = co_await reload;
    reportSuccess(imported->id, quotedStatus("Imported ", imported->name), std::move(reloadFailure));
    co_return imported;
}

void DpsCalculatorModel::noteStatus(std::string text) {
    assignIfChanged(statusMessage, std::optional(std::move(text)));
}

// The shared end of every path that hands out gear. It records the snapshot as both applied and
// latest, withdraws a pending offer and clears the edit flag, so the loadout counts as synced
// again. It leaves didSeedGear alone; seedGearIfNeeded sets that.
DpsGearApply DpsCalculatorModel::applyGear(const std::optional<std::string>& snapshotID,
                                           std::optional<Instant> capturedAt,
                                           const std::vector<GearSnapshotItem>& items,
                                           const ItemStatsByID& itemStatsByID) {
    auto resolved = DpsLiveLoadoutSync::resolveGear(items, itemStatsByID);
    // Copied here and moved only in the return below, so the field and the result both hold the
    // ids.
    assignIfChanged(missingStatsItemIDs, resolved.missingStatsItemIDs);
    assignIfChanged(appliedGearSnapshotID, snapshotID);
    assignIfChanged(latestGearSnapshotID, snapshotID);
    assignIfChanged(gearCapturedAt, capturedAt);
    assignIfChanged(offersGearReload, false);
    assignIfChanged(userDidEditLoadout, false);
    return {.loadout = std::move(resolved.loadout),
            .missingStatsItemIDs = std::move(resolved.missingStatsItemIDs),
            .snapshotID = snapshotID,
            .capturedAt = capturedAt};
}

std::optional<DpsGearApply> DpsCalculatorModel::seedGearIfNeeded(const std::optional<std::string>& snapshotID,
                                                                 std::optional<Instant> capturedAt,
                                                                 const std::vector<GearSnapshotItem>& items,
                                                                 const ItemStatsByID& itemStatsByID) {
    // Recorded even when seeding is already done, since gearSource depends on these two fields.
    assignIfChanged(latestGearSnapshotID, snapshotID);
    assignIfChanged(gearCapturedAt, capturedAt);
    if (didSeedGear()) {
        return std::nullopt;
    }
    // Set even when there is no snapshot id, so the first call uses up the seed. A snapshot that
    // appears later arrives through handleGearSnapshotsChanged as a changed id and is applied
    // there.
    assignIfChanged(didSeedGear, true);
    return applyGear(snapshotID, capturedAt, items, itemStatsByID);
}

std::optional<DpsGearApply> DpsCalculatorModel::handleGearSnapshotsChanged(const std::optional<std::string>& snapshotID,
                                                                           std::optional<Instant> capturedAt,
                                                                           const std::vector<GearSnapshotItem>& items,
                                                                           const ItemStatsByID& itemStatsByID) {
    // Read before latestGearSnapshotID is overwritten below; afterwards the new id would always
    // equal it and no change would be noticed.
    const auto previousID = latestGearSnapshotID();
    if (!didSeedGear()) {
        return seedGearIfNeeded(snapshotID, capturedAt, items, itemStatsByID);
    }
    assignIfChanged(latestGearSnapshotID, snapshotID);
    assignIfChanged(gearCapturedAt, capturedAt);
    // Nothing new to apply, but the missing ids are worked out again because the item stats may
    // differ from the last call.
    if (!snapshotID || snapshotID == previousID) {
        assignIfChanged(missingStatsItemIDs, DpsLiveLoadoutSync::resolveGear(items, itemStatsByID).missingStatsItemIDs);
        return std::nullopt;
    }
    // An edited loadout is not overwritten, only offered the new gear. If s1 was applied and
    // edited and s2 arrives, latest becomes s2 while applied stays s1, and the offer stands until
    // gear is applied, the offer is dismissed or seeding is reset.
    if (userDidEditLoadout()) {
        assignIfChanged(offersGearReload, true);
        assignIfChanged(missingStatsItemIDs, DpsLiveLoadoutSync::resolveGear(items, itemStatsByID).missingStatsItemIDs);
        return std::nullopt;
    }
    return applyGear(snapshotID, capturedAt, items, itemStatsByID);
}

// Hand edits are dropped here. Since applyGear clears the edit flag, later snapshots apply by
// themselves again instead of being offered.
DpsGearApply DpsCalculatorModel::loadCurrentGear(const std::optional<std::string>& snapshotID,
                                                 std::optional<Instant> capturedAt,
                                                 const std::vector<GearSnapshotItem>& items,
                                                 const ItemStatsByID& itemStatsByID) {
    auto apply = applyGear(snapshotID, capturedAt, items, itemStatsByID);
    noteStatus("Loaded current worn gear.");
    return apply;
}

std::optional<DpsGearApply> DpsCalculatorModel::reapplyGearIfSynced(const std::optional<std::string>& snapshotID,
                                                                    std::optional<Instant> capturedAt,
                                                                    const std::vector<GearSnapshotItem>& items,
                                                                    const ItemStatsByID& itemStatsByID) {
    // Seeding is tested separately because loadCurrentGear can make the source synced without
    // setting didSeedGear.
    if (!didSeedGear() || gearSource() != FactSource::synced) {
        return std::nullopt;
    }
    return applyGear(snapshotID, capturedAt, items, itemStatsByID);
}

// From here a new snapshot becomes an offer instead of being applied.
void DpsCalculatorModel::markLoadoutEdited() { assignIfChanged(userDidEditLoadout, true); }

// The latest id is kept, so the same snapshot does not raise the offer again; the next different
// one does.
void DpsCalculatorModel::dismissGearReload() { assignIfChanged(offersGearReload, false); }

std::optional<std::string> DpsCalculatorModel::missingStatsMessage(
    const std::map<std::int64_t, std::string>& catalogNames) const {
    std::vector<std::string> names;
    for (const auto id : missingStatsItemIDs()) {
        const auto found = catalogNames.find(id);
        // An id the catalogue lacks still gets a readable entry: 42 becomes "Item 42".
        names.push_back(found != catalogNames.end() ? found->second : "Item " + std::to_string(id));
    }
    return DpsLiveLoadoutSync::missingStatsMessage(names);
}

// Marks levels as seeded, so callers run it only once they hold real levels.
void DpsCalculatorModel::rememberLevels(const std::string& snapshotID, Instant fetchedAt, FactSource source) {
    assignIfChanged(levelsSource, source);
    assignIfChanged(levelsFetchedAt, std::optional(fetchedAt));
    assignIfChanged(appliedHiscoresSnapshotID, std::optional(snapshotID));
    assignIfChanged(didSeedLevels, true);
}

std::optional<DpsLoadoutLevels> DpsCalculatorModel::seedLevelsIfNeeded(const std::optional<HiscoreSnapshot>& snapshot) {
    if (didSeedLevels() || !snapshot) {
        return std::nullopt;
    }
    auto levels = DpsLiveLoadoutSync::levels(snapshot->skills);
    // A snapshot that yields no levels marks nothing, so a later one can still seed. Gear differs:
    // its first call always uses up the seed.
    if (levels) {
        rememberLevels(snapshot->id, snapshot->fetchedAt, FactSource::synced);
        assignIfChanged(lastSyncedLevels, levels);
    }
    return levels;
}

std::optional<DpsLoadoutLevels> DpsCalculatorModel::handleHiscoresChanged(
    const std::optional<HiscoreSnapshot>& snapshot) {
    if (!snapshot) {
        return std::nullopt;
    }
    // Tested before the manual check, so levels marked manual before any seeding do not hold back
    // the first snapshot.
    if (!didSeedLevels()) {
        return seedLevelsIfNeeded(snapshot);
    }
    if (levelsSource() == FactSource::manual) {
        return std::nullopt;
    }
    if (appliedHiscoresSnapshotID() == snapshot->id) {
        return std::nullopt;
    }
    // If no levels come out, the applied id stays as it was, and the same snapshot is tried again
    // on the next call.
    auto levels = DpsLiveLoadoutSync::levels(snapshot->skills);
    if (levels) {
        rememberLevels(snapshot->id, snapshot->fetchedAt, FactSource::synced);
        assignIfChanged(lastSyncedLevels, levels);
    }
    return levels;
}

// The fetch time and lastSyncedLevels stay. Once seeded, hiscores are then ignored until
// resetSeeding puts the source back to unknown.
void DpsCalculatorModel::markLevelsManual() { assignIfChanged(levelsSource, FactSource::manual); }

// Presets, selection, texts and boosted levels are untouched, so the new profile's presets need
// their own reloadPresets call.
void DpsCalculatorModel::resetSeeding() {
    assignIfChanged(userDidEditLoadout, false);
    assignIfChanged(offersGearReload, false);
    assignIfChanged(appliedGearSnapshotID, std::optional<std::string>());
    assignIfChanged(latestGearSnapshotID, std::optional<std::string>());
    assignIfChanged(gearCapturedAt, std::optional<Instant>());
    assignIfChanged(missingStatsItemIDs, {});
    assignIfChanged(didSeedGear, false);
    assignIfChanged(levelsSource, FactSource::unknown);
    assignIfChanged(levelsFetchedAt, std::optional<Instant>());
    assignIfChanged(didSeedLevels, false);
    assignIfChanged(appliedHiscoresSnapshotID, std::optional<std::string>());
    assignIfChanged(lastSyncedLevels, std::optional<DpsLoadoutLevels>());
}

}  // namespace orvane
