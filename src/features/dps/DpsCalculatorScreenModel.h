#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/dps/DpsCalculatorModel.h"
#include "features/dps/ItemStatsIndex.h"
#include "foundation/Executor.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/captures/GearSnapshot.h"
#include "records/captures/GearSnapshotItem.h"
#include "records/content/GameItem.h"
#include "records/content/GameSearchResult.h"
#include "records/dps/GameItemStats.h"
#include "records/dps/GameMonsterStats.h"
#include "records/dps/GameSpell.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/prices/PricesLookup.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

// What the DPS calculator screens read of the application model. Main thread only.
class DpsCalculatorScreenModel {
public:
    virtual ~DpsCalculatorScreenModel() = default;

    virtual Published<std::vector<GameItemStats>>& itemStats() = 0;
    virtual Published<std::vector<GameMonsterStats>>& monsterStats() = 0;
    // Whether both stats lists are there: they may be read only when first
    // asked for. Set before the second list is published, so an observer of
    // either sees both. The screens take their defaults once it holds.
    virtual bool combatStatsRead() const { return true; }
    virtual Published<std::vector<GameSpell>>& spells() = 0;
    virtual Published<std::vector<GameItem>>& items() = 0;
    // Newest first.
    virtual Published<std::vector<GearSnapshot>>& gearSnapshots() = 0;
    // The newest snapshot's worn items, by slot.
    virtual Published<std::vector<GearSnapshotItem>>& latestGearItems() = 0;
    virtual Published<std::optional<HiscoreSnapshot>>& currentSnapshot() = 0;
    // Absent when no gear or bank capture exists.
    virtual std::optional<std::set<std::string>> capturedOwnedItemSlugs() const = 0;
    virtual DpsCalculatorModel& calculator() = 0;
    virtual std::optional<std::string> activeProfileID() const = 0;
    // Emitted when another profile (or none) becomes the active one.
    virtual Signal<>& activeProfileChanged() = 0;
    virtual Instant now() const = 0;
    // The catalogue search behind the gear picker; empty on failure.
    virtual Task<std::vector<GameSearchResult>> searchItems(std::string text, std::int64_t limit) = 0;
    // The active profile is an ironman of any kind.
    virtual bool isIronmanProfile() const = 0;
    // Cached or fetched prices of the ids; throws only when a fetch failed and
    // nothing was cached.
    virtual Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs, bool force) = 0;
    // The in-application wiki viewer's page request; null where none is wired.
    virtual Published<std::optional<WikiPageRequest>>* wikiPageRequest() { return nullptr; }
    // Where the upgrade planner ranks and where its result comes back; null
    // ranks in place on the calling thread.
    virtual Executor* plannerWorker() { return nullptr; }
    virtual Executor* plannerHome() { return nullptr; }

    // `itemStats()` keyed by id, kept until a new list is published.
    const std::map<std::int64_t, GameItemStats>& itemStatsByID() { return itemStatsIndex_.over(itemStats()); }

private:
    ItemStatsIndex itemStatsIndex_;
};

}  // namespace orvane
