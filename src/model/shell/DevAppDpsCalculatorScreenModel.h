/*
 * Declares the adapter between the DPS calculator screens and the application model. Besides
 * forwarding, it keeps the last active profile ID, to signal real profile switches only, and two
 * borrowed executors for the planner. Those executors start out null and are supplied after
 * construction through setPlannerExecutors.
 */
#pragma once

#include "features/dps/DpsCalculatorScreenModel.h"

namespace orvane {

class DevAppModel;

// The DPS calculator screens' view of the application model.
class DevAppDpsCalculatorScreenModel final : public DpsCalculatorScreenModel {
public:
    explicit DevAppDpsCalculatorScreenModel(DevAppModel& model);

    // Not a const getter: the call also requests the combat stats.
    Published<std::vector<GameItemStats>>& itemStats() override;
    Published<std::vector<GameMonsterStats>>& monsterStats() override;
    bool combatStatsRead() const override;
    Published<std::vector<GameSpell>>& spells() override;
    Published<std::vector<GameItem>>& items() override;
    Published<std::vector<GearSnapshot>>& gearSnapshots() override;
    Published<std::vector<GearSnapshotItem>>& latestGearItems() override;
    Published<std::optional<HiscoreSnapshot>>& currentSnapshot() override;
    std::optional<std::set<std::string>> capturedOwnedItemSlugs() const override;
    DpsCalculatorModel& calculator() override;
    Task<std::vector<GameSearchResult>> searchItems(std::string text, std::int64_t limit) override;
    std::optional<std::string> activeProfileID() const override;
    // Fires when the active ID differs from the last one seen, not on each profile list update.
    Signal<>& activeProfileChanged() override { return profileChanged_; }
    Instant now() const override;
    bool isIronmanProfile() const override;
    Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs, bool force) override;
    Published<std::optional<WikiPageRequest>>* wikiPageRequest() override;
    Executor* plannerWorker() override { return worker_; }
    Executor* plannerHome() override { return home_; }
    // Sets both together, so the getters never show one without the other. Only the addresses are
    // kept, so both executors must outlive their use here.
    void setPlannerExecutors(Executor& worker, Executor& home) {
        worker_ = &worker;
        home_ = &home;
    }

private:
    DevAppModel& model_;
    Executor* worker_ = nullptr;
    Executor* home_ = nullptr;
    // The profile list changes for renames too; only a new active id is told.
    std::optional<std::string> lastActiveProfileID_;
    Signal<> profileChanged_;
    // Declared last and so destroyed first, before the ID and the signal its callback uses.
    SignalConnection profilesConnection_;
};

}  // namespace orvane
