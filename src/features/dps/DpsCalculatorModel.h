#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsGearApply.h"
#include "features/dps/LoadoutPresetStore.h"
#include "features/dps/OrvaneRSLoadoutEnvelope.h"
#include "foundation/Executor.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "records/captures/GearSnapshotItem.h"
#include "records/dps/DpsLoadoutLevels.h"
#include "records/dps/DpsLoadoutPreset.h"
#include "records/dps/GameItemStats.h"
#include "records/facts/FactSource.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// The DPS calculator's state that outlives its screens: the active
// profile's presets and their action texts, seeding a lane from worn gear
// and hiscores, and the companion's boosted levels. It holds no lanes; it
// hands out values the screens write into theirs. Main thread only; every
// field notifies only when its value really changes.
class DpsCalculatorModel {
public:
    using ItemStatsByID = std::map<std::int64_t, GameItemStats>;

    DpsCalculatorModel() = default;
    DpsCalculatorModel(const DpsCalculatorModel&) = delete;
    DpsCalculatorModel& operator=(const DpsCalculatorModel&) = delete;

    Published<std::vector<DpsLoadoutPreset>> presets;
    Published<std::optional<std::string>> presetsIssue;
    Published<std::optional<std::string>> statusMessage;
    Published<std::string> selectedPresetID;
    Published<bool> userDidEditLoadout{false};
    Published<bool> offersGearReload{false};
    Published<std::optional<std::string>> appliedGearSnapshotID;
    Published<std::optional<std::string>> latestGearSnapshotID;
    Published<std::optional<Instant>> gearCapturedAt;
    Published<std::vector<std::int64_t>> missingStatsItemIDs;
    Published<bool> didSeedGear{false};
    Published<FactSource> levelsSource{FactSource::unknown};
    Published<std::optional<Instant>> levelsFetchedAt;
    Published<bool> didSeedLevels{false};
    Published<std::optional<std::string>> appliedHiscoresSnapshotID;
    // The levels last handed out from hiscores, so a screen made later can
    // show what a synced source stands for.
    Published<std::optional<DpsLoadoutLevels>> lastSyncedLevels;
    // Written by the application model; shown as boost chips, never put
    // into a lane by this model.
    Published<std::map<std::string, std::int64_t>> connectBoostedLevels;

    // Store calls run on `worker` and land back on `home`.
    void attach(std::shared_ptr<PlayerDatabase> database, Executor& worker, Executor& home,
                LoadoutPresetStore::Now now);
    bool hasStore() const { return store_.has_value(); }

    // `unknown` before any snapshot is seen; `manual` after a hand edit.
    FactSource gearSource() const;

    // Preset actions never throw: a failure lands in `presetsIssue`.
    Task<void> reloadPresets(std::optional<std::string> profileID);
    Task<std::optional<DpsLoadoutPreset>> savePreset(DpsLoadoutPreset preset);
    Task<void> renameSelected(std::string name);
    Task<void> duplicateSelected();
    Task<void> deleteSelected();
    Task<std::optional<DpsLoadoutPreset>> importEnvelope(OrvaneRSLoadoutEnvelope envelope, std::string profileID);
    void noteStatus(std::string text);

    std::optional<DpsGearApply> seedGearIfNeeded(const std::optional<std::string>& snapshotID,
                                                 std::optional<Instant> capturedAt,
                                                 const std::vector<GearSnapshotItem>& items,
                                                 const ItemStatsByID& itemStatsByID);
    std::optional<DpsGearApply> handleGearSnapshotsChanged(const std::optional<std::string>& snapshotID,
                                                           std::optional<Instant> capturedAt,
                                                           const std::vector<GearSnapshotItem>& items,
                                                           const ItemStatsByID& itemStatsByID);
    // The worn-gear strip's reload: applies the snapshot whatever the state.
    DpsGearApply loadCurrentGear(const std::optional<std::string>& snapshotID, std::optional<Instant> capturedAt,
                                 const std::vector<GearSnapshotItem>& items, const ItemStatsByID& itemStatsByID);
    // A screen made after seeding: while the gear is synced, the newest
    // snapshot again; nothing once the loadout was edited or never seen.
    std::optional<DpsGearApply> reapplyGearIfSynced(const std::optional<std::string>& snapshotID,
                                                    std::optional<Instant> capturedAt,
                                                    const std::vector<GearSnapshotItem>& items,
                                                    const ItemStatsByID& itemStatsByID);
    // A slot changed by hand, or a preset written into the lane.
    void markLoadoutEdited();
    // "Keep mine": the offer goes, the lane stays the user's.
    void dismissGearReload();
    std::optional<std::string> missingStatsMessage(const std::map<std::int64_t, std::string>& catalogNames) const;

    std::optional<DpsLoadoutLevels> seedLevelsIfNeeded(const std::optional<HiscoreSnapshot>& snapshot);
    std::optional<DpsLoadoutLevels> handleHiscoresChanged(const std::optional<HiscoreSnapshot>& snapshot);
    void markLevelsManual();

    // Another profile became active: its snapshots seed the lanes afresh.
    void resetSeeding();

private:
    DpsGearApply applyGear(const std::optional<std::string>& snapshotID, std::optional<Instant> capturedAt,
                           const std::vector<GearSnapshotItem>& items, const ItemStatsByID& itemStatsByID);
    void rememberLevels(const std::string& snapshotID, Instant fetchedAt, FactSource source);
    // Reads the profile's presets; the failure text, if any.
    Task<std::optional<std::string>> reloadFromStore(std::optional<std::string> profileID);
    template <typename F>
    auto onStoreWorker(F work);
    void reportSuccess(std::string presetID, std::string status, std::optional<std::string> reloadFailure);

    std::optional<LoadoutPresetStore> store_;
    Executor* worker_ = nullptr;
    Executor* home_ = nullptr;
};

}  // namespace orvane
