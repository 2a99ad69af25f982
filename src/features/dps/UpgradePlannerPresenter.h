#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "features/dps/DpsInput.h"
#include "features/dps/DpsLaneState.h"
#include "features/dps/DpsWornItems.h"
#include "features/dps/GearUpgradeCandidate.h"
#include "features/dps/GearUpgradeMultiSlotSuggestion.h"
#include "features/dps/GearUpgradePlanner.h"
#include "features/dps/GearUpgradeRecommendation.h"
#include "foundation/Instant.h"
#include "records/content/GameItem.h"
#include "records/dps/GameItemStats.h"
#include "records/prices/CachedPrice.h"
#include "records/prices/PricesLookup.h"

namespace orvane {

// Live GE prices with a budget, or (ironman) acquisition notes and no prices.
enum class UpgradePlannerMode { livePrices, acquisition };

// The planner's own values, kept for as long as the calculator screen lives.
struct UpgradePlannerState {
    std::int64_t budgetGP = 10'000'000;
    std::map<std::int64_t, CachedPrice> prices;
    bool isRefreshing = false;
    // The last failed refresh's description.
    std::optional<std::string> priceIssue;
    std::set<DpsEquipmentSlot> pinnedSlots;
};

// Everything candidates, ranking and pack depend on. The content lists are
// shared snapshots, compared by identity: the screen takes a new one only
// when the model publishes a new list.
struct UpgradePlannerInputs {
    std::optional<DpsInput> engineInput;
    std::map<DpsEquipmentSlot, std::int64_t> laneLoadout;
    UpgradePlannerMode mode = UpgradePlannerMode::livePrices;
    std::int64_t budgetGP = 0;
    std::map<std::int64_t, CachedPrice> prices;
    std::set<DpsEquipmentSlot> pinnedSlots;
    std::set<std::int64_t> ownedItemIDs;
    std::shared_ptr<const std::vector<GameItemStats>> itemStats;
    std::shared_ptr<const std::vector<GameItem>> items;

    friend bool operator==(const UpgradePlannerInputs&, const UpgradePlannerInputs&) = default;
};

struct UpgradePlannerResult {
    std::vector<GearUpgradeRecommendation> recommendations;
    std::optional<GearUpgradeMultiSlotSuggestion> pack;
};

// One recommendation row as the panel shows it.
struct UpgradePlannerRow {
    std::string rankText;  // "#1"
    std::int64_t itemID = 0;
    DpsEquipmentSlot slot = DpsEquipmentSlot::head;
    std::string name;
    bool hasItem = false;
    bool isOwned = false;
    std::string dpsLine;
    std::optional<std::string> priceLine;
};

struct UpgradePlannerPackStep {
    std::string number;  // "1."
    std::string name;
    std::string slotText;  // "· Head"
    bool isOwned = false;
};

// What one draw of the panel shows, widgets aside.
struct UpgradePlannerContent {
    std::string headerDetail;
    bool showsLiveControls = false;  // refresh button, budget row, banner
    std::string refreshTitle;
    bool refreshEnabled = true;
    // The oldest fetch among the prices in use; absent without prices.
    std::optional<Instant> pricesFetchedAt;
    std::optional<std::string> bannerMessage;
    std::optional<std::string> prompt;
    std::vector<UpgradePlannerRow> rows;  // at most five
    // The pack: a summary, its apply button and steps, or the "need" text.
    std::optional<std::string> packSummary;
    std::optional<std::string> packSpend;
    std::vector<UpgradePlannerPackStep> packSteps;
    std::optional<std::string> packNeedText;
};

namespace UpgradePlannerPresenter {

inline constexpr std::size_t kShownRows = 5;
inline constexpr int kFlowSpacing = 8;

inline constexpr const char* kTitle = "Gear upgrade planner";
inline constexpr const char* kIntro =
    "Ranks upgrades from every item with known stats for the selected boss. Owned gear and bank items cost 0 "
    "GP.";
inline constexpr const char* kBannerTitle = "Using available cached prices";
inline constexpr const char* kPinTitle = "Pin slots";
inline constexpr const char* kPinCaption =
    "Pinned slots stay as-is \u2014 the planner will not suggest replacing them.";
inline constexpr const char* kPackTitle = "Multi-slot greedy suggestion";
inline constexpr const char* kPackCaption =
    "Greedy pack: repeatedly picks the best one-slot upgrade within the remaining budget. Order-dependent \u2014 may "
    "miss a globally better combination. Set effects still not modeled.";
inline constexpr const char* kFootnote =
    "One item changes at a time in the ranked list. Set effects, special attacks, charges, ammo, downtime and the "
    "exclusions above are not modeled.";
inline constexpr const char* kAttribution = "OSRS Wiki \u00b7 CC BY-NC-SA 3.0";

// Captured slugs that name no item are skipped; nothing captured owns nothing.
std::set<std::int64_t> ownedItemIDs(const std::optional<std::set<std::string>>& capturedSlugs,
                                    const std::vector<GameItem>& items);
// Slots whose item has no stats are left out (the first record of an id wins).
DpsWornItems currentLoadout(const std::map<DpsEquipmentSlot, std::int64_t>& laneLoadout,
                            const std::vector<GameItemStats>& itemStats);
// In item-stats order; unverified stats are never candidates.
std::vector<GearUpgradeCandidate> upgradeCandidates(const std::vector<GameItemStats>& itemStats,
                                                    const std::vector<GameItem>& items,
                                                    const std::set<std::int64_t>& ownedItemIDs,
                                                    const std::map<std::int64_t, CachedPrice>& prices,
                                                    UpgradePlannerMode mode);
// The budget field's text: digits with the locale's grouping marks (commas,
// dots, spaces, apostrophes), an optional leading minus; none for anything
// else. Values past the 64-bit range are held at its ends.
std::optional<std::int64_t> parseBudget(std::string_view text);
// None in acquisition mode; a negative entry ranks as 0.
std::optional<std::int64_t> rankingBudget(UpgradePlannerMode mode, std::int64_t budgetGP);
// Ranking and pack with the same arguments; nothing without an engine input.
UpgradePlannerResult compute(const UpgradePlannerInputs& inputs, const GearUpgradePlanner::DpsOf& engine = {});

// The item's name, or "Item " and the id.
std::string itemName(std::int64_t itemID, const std::vector<GameItem>& items);
std::string dpsLine(const GearUpgradeRecommendation& recommendation);
std::optional<std::string> priceLine(const GearUpgradeRecommendation& recommendation, UpgradePlannerMode mode);

UpgradePlannerContent content(const UpgradePlannerState& state, UpgradePlannerMode mode, bool hasTarget, bool hasWeapon,
                              const UpgradePlannerResult& result, const std::vector<GameItem>& items);

// The ids a refresh asks prices for: every stats entry, unverified ones too.
std::vector<std::int64_t> refreshItemIDs(const std::vector<GameItemStats>& itemStats);
// Starts a refresh: acquisition mode empties the prices and the issue, no
// stats change nothing; both answer none. Otherwise marks the refresh
// running and answers the ids to ask for.
std::optional<std::vector<std::int64_t>> beginRefresh(UpgradePlannerState& state, UpgradePlannerMode mode,
                                                      const std::vector<GameItemStats>& itemStats);
// Prices served from the cache after a failed fetch keep the failure as the issue.
void finishRefresh(UpgradePlannerState& state, const PricesLookup& lookup);
// The earlier prices stay.
void failRefresh(UpgradePlannerState& state, std::string description);

DpsLaneState laneApplying(const DpsLaneState& lane, const GearUpgradeRecommendation& recommendation);
std::string handOffMessage(const GearUpgradeRecommendation& recommendation, const std::vector<GameItem>& items);
DpsLaneState laneApplying(const DpsLaneState& lane, const GearUpgradeMultiSlotSuggestion& pack);
std::string handOffMessage(const GearUpgradeMultiSlotSuggestion& pack);

}  // namespace UpgradePlannerPresenter

}  // namespace orvane
