/*
 * Serves the calculator screens from values that a caller sets directly. The publishers, the
 * calculator and the profile signal are members handed out by reference, so writing to what an
 * accessor returns changes what the screens read. Searches and price lookups go through
 * replaceable functions and leave counts or arguments in public fields for later checks.
 */
#pragma once

#include <functional>

#include "features/dps/DpsCalculatorScreenModel.h"

namespace orvane {

// The calculator screens' model over plain values, for tests and previews.
// The search answers `searchAnswer` of the text, or nothing.
class PreviewDpsCalculatorScreenModel : public DpsCalculatorScreenModel {
public:
    Published<std::vector<GameItemStats>>& itemStats() override { return itemStats_; }
    Published<std::vector<GameMonsterStats>>& monsterStats() override { return monsters_; }
    bool combatStatsRead() const override { return statsRead; }
    Published<std::vector<GameSpell>>& spells() override { return spells_; }
    Published<std::vector<GameItem>>& items() override { return items_; }
    Published<std::vector<GearSnapshot>>& gearSnapshots() override { return snapshots_; }
    Published<std::vector<GearSnapshotItem>>& latestGearItems() override { return wornItems_; }
    Published<std::optional<HiscoreSnapshot>>& currentSnapshot() override { return hiscores_; }
    std::optional<std::set<std::string>> capturedOwnedItemSlugs() const override { return ownedSlugs; }
    DpsCalculatorModel& calculator() override { return calculator_; }
    std::optional<std::string> activeProfileID() const override { return profileID_; }
    Signal<>& activeProfileChanged() override { return profileChanged_; }
    Instant now() const override { return nowValue; }
    // Switches the active profile and tells the screens, as a profile change does.
    void setActiveProfileID(std::optional<std::string> profileID) {
        // The id is stored before the signal fires, so a listener that reads activeProfileID()
        // sees the new profile. The signal fires even when the id is unchanged.
        profileID_ = std::move(profileID);
        profileChanged_.emit();
    }
    Task<std::vector<GameSearchResult>> searchItems(std::string text, std::int64_t limit) override {
        // Counted before the answer is asked for, so a search without a `searchAnswer`, or with
        // one that throws, still counts.
        ++searchCount;
        std::vector<GameSearchResult> hits;
        if (searchAnswer) {
            hits = searchAnswer(text);
        }
        if (static_cast<std::int64_t>(hits.size()) > limit) {
            // Cuts from the end: 5 hits with a limit of 3 keep the first 3. A negative limit must
            // become 0 before the cast, which would otherwise turn it into a huge size.
            hits.resize(static_cast<std::size_t>(std::max<std::int64_t>(limit, 0)));
        }
        co_return hits;
    }
    bool isIronmanProfile() const override { return ironman; }
    // Answers `pricesAnswer` of the ids (which may throw), or nothing.
    Task<PricesLookup> pricesForItems(std::vector<std::int64_t> itemIDs, bool force) override {
        // The request is recorded before `pricesAnswer` runs, so count, ids and force flag remain
        // readable even when it throws.
        ++priceRequestCount;
        lastPriceRequest = itemIDs;
        lastPriceForce = force;
        co_return pricesAnswer ? pricesAnswer(itemIDs) : PricesLookup{};
    }
    Published<std::optional<WikiPageRequest>>* wikiPageRequest() override { return wikiRequest; }
    Executor* plannerWorker() override { return worker; }
    Executor* plannerHome() override { return home; }

    std::optional<std::set<std::string>> ownedSlugs;
    bool statsRead = true;
    std::function<std::vector<GameSearchResult>(const std::string&)> searchAnswer;
    int searchCount = 0;
    // A fixed clock: now() returns this same instant until a caller assigns another, which keeps
    // time-dependent results repeatable.
    Instant nowValue{std::chrono::seconds(1'750'000'000)};
    bool ironman = false;
    std::function<PricesLookup(const std::vector<std::int64_t>&)> pricesAnswer;
    int priceRequestCount = 0;
    std::vector<std::int64_t> lastPriceRequest;
    bool lastPriceForce = false;
    // Borrowed, not owned: the caller keeps the target alive, and wikiPageRequest() returns null
    // until it is set.
    Published<std::optional<WikiPageRequest>>* wikiRequest = nullptr;
    // Both set: the planner ranks on `worker` and shows its result on `home`.
    Executor* worker = nullptr;
    Executor* home = nullptr;

private:
    Published<std::vector<GameItemStats>> itemStats_;
    Published<std::vector<GameMonsterStats>> monsters_;
    Published<std::vector<GameSpell>> spells_;
    Published<std::vector<GameItem>> items_;
    Published<std::vector<GearSnapshot>> snapshots_;
    Published<std::vector<GearSnapshotItem>> wornItems_;
    Published<std::optional<HiscoreSnapshot>> hiscores_;
    DpsCalculatorModel calculator_;
    std::optional<std::string> profileID_;
    Signal<> profileChanged_;
};

}  // namespace orvane
