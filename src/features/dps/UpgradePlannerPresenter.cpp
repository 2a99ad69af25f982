/*
 * Turns a lane's gear, item stats, ownership and prices into ranked upgrades and the text that
 * presents them. compute resolves the loadout, filters the candidates and passes both to
 * GearUpgradePlanner; content combines that result with the refresh state into rows, prompts and
 * pack text. A refresh starts with beginRefresh, and when that returns ids, finishRefresh or
 * failRefresh has to follow to end the refreshing state. What changes between calls lives in the
 * UpgradePlannerState that the caller passes in.
 */
#include "features/dps/UpgradePlannerPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <utility>

#include "kit/GPFormatter.h"

namespace orvane::UpgradePlannerPresenter {

namespace {

// The first item of an id wins.
std::unordered_map<std::int64_t, const GameItem*> plannerItemsByID(const std::vector<GameItem>& items) {
    std::unordered_map<std::int64_t, const GameItem*> byID;
    byID.reserve(items.size());
    for (const auto& item : items) {
        // The map points into `items`, so that vector must outlive it and stay unmodified while it
        // is in use.
        byID.emplace(item.id, &item);
    }
    return byID;
}

std::string plannerItemName(std::int64_t itemID, const std::unordered_map<std::int64_t, const GameItem*>& byID) {
    const auto found = byID.find(itemID);
    // An id without an item still gets a readable name: 12 becomes "Item 12".
    return found != byID.end() ? found->second->name : fmt::format("Item {}", itemID);
}

}  // namespace

std::set<std::int64_t> ownedItemIDs(const std::optional<std::set<std::string>>& capturedSlugs,
                                    const std::vector<GameItem>& items) {
    std::set<std::int64_t> owned;
    // No capture and an empty capture are treated alike: nothing counts as owned.
    if (!capturedSlugs || capturedSlugs->empty()) {
        return owned;
    }
    for (const auto& item : items) {
        // Captures name items by slug while candidates are matched by id, so this translates one
        // into the other. Items that share a captured slug all become owned.
        if (capturedSlugs->contains(item.slug)) {
            owned.insert(item.id);
        }
    }
    return owned;
}

DpsWornItems currentLoadout(const std::map<DpsEquipmentSlot, std::int64_t>& laneLoadout,
                            const std::vector<GameItemStats>& itemStats) {
    DpsWornItems loadout;
    for (const auto& [slot, itemID] : laneLoadout) {
        const auto found = std::find_if(itemStats.begin(), itemStats.end(),
                                        [id = itemID](const GameItemStats& stats) { return stats.itemID == id; });
        // A slot whose item has no stats row is left out, so the planner receives no entry for it.
        if (found != itemStats.end()) {
            loadout.emplace(slot, *found);
        }
    }
    return loadout;
}

std::vector<GearUpgradeCandidate> upgradeCandidates(const std::vector<GameItemStats>& itemStats,
                                                    const std::vector<GameItem>& items,
                                                    const std::set<std::int64_t>& ownedItemIDs,
                                                    const std::map<std::int64_t, CachedPrice>& prices,
                                                    UpgradePlannerMode mode) {
    const auto byID = plannerItemsByID(items);
    std::vector<GearUpgradeCandidate> candidates;
    for (const auto& stats : itemStats) {
        // Unverified stats are skipped before ownership is looked at, so even an owned item is
        // then no candidate.
        if (stats.unverified) {
            continue;
        }
        GearUpgradeCandidate candidate;
        candidate.stats = stats;
        candidate.isOwned = ownedItemIDs.contains(stats.itemID);
        // Ownership is tested before the mode, so an owned item costs 0 in both modes; a cached
        // price is ignored and no acquisition note is written.
        if (candidate.isOwned) {
            candidate.priceGP = 0;
        } else if (mode == UpgradePlannerMode::acquisition) {
            if (const auto item = byID.find(stats.itemID); item != byID.end()) {
                candidate.acquisitionNote =
                    "Acquisition source: open " + item->second->name + " in Orvane's item reference.";
            }
        } else if (const auto price = prices.find(stats.itemID); price != prices.end()) {
            // The high price is preferred and the low one stands in when it is absent. With
            // neither, priceGP stays empty.
            candidate.priceGP = price->second.high ? price->second.high : price->second.low;
        }
        // With live prices, an unowned item without a price is dropped here because it has no cost
        // to hold against a budget. Acquisition mode keeps it, with or without a note.
        if (mode == UpgradePlannerMode::acquisition || candidate.isOwned || candidate.priceGP) {
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

std::optional<std::int64_t> parseBudget(std::string_view text) {
    // Grouping marks a locale may write: ",", ".", "'", spaces, U+00A0, U+202F.
    static constexpr std::string_view kGroupingMarks[] = {",", ".", "'", " ", "\u00a0", "\u202f"};
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    bool anyDigit = false;
    while (!text.empty()) {
        const char c = text.front();
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            const int digit = c - '0';
            // The bound is checked before multiplying, so value * 10 + digit cannot overflow. A
            // number too large stays at kMax however many digits follow.
            value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
            text.remove_prefix(1);
            continue;
        }
        const auto mark = std::find_if(std::begin(kGroupingMarks), std::end(kGroupingMarks),
                                       [text](std::string_view m) { return text.starts_with(m); });
        // A mark counts only after a first digit, and group widths are not checked: "1.500" and
        // "15,00" both read as 1500, while ",500" and "5k" give nothing.
        if (mark == std::end(kGroupingMarks) || !anyDigit) {
            return std::nullopt;
        }
        // The no-break spaces take more than one byte in UTF-8, so the whole mark is removed, not
        // a single char.
        text.remove_prefix(mark->size());
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int64_t> rankingBudget(UpgradePlannerMode mode, std::int64_t budgetGP) {
    if (mode == UpgradePlannerMode::acquisition) {
        return std::nullopt;
    }
    // A negative budget, which parseBudget can return, ranks as 0. Acquisition mode passes no
    // budget at all, which is distinct from a budget of 0.
    return std::max<std::int64_t>(budgetGP, 0);
}

UpgradePlannerResult compute(const UpgradePlannerInputs& inputs, const GearUpgradePlanner::DpsOf& engine) {
    UpgradePlannerResult result;
    // Without engine input or item stats the result stays empty, and content then shows a prompt
    // in place of rows.
    if (!inputs.engineInput || !inputs.itemStats) {
        return result;
    }
    static const std::vector<GameItem> noItems;
    // A missing item list costs only the acquisition notes, since the candidates themselves come
    // from the item stats.
    const auto& items = inputs.items ? *inputs.items : noItems;
    const auto loadout = currentLoadout(inputs.laneLoadout, *inputs.itemStats);
    const auto candidates =
        upgradeCandidates(*inputs.itemStats, items, inputs.ownedItemIDs, inputs.prices, inputs.mode);
    const GearUpgradePlanner::Arguments arguments{loadout, candidates, *inputs.engineInput,
                                                  rankingBudget(inputs.mode, inputs.budgetGP), inputs.pinnedSlots};
    result.recommendations = GearUpgradePlanner::rank(arguments, engine);
    // Ranking has to come first, because the pack is built with the recommendations it returned.
    result.pack = GearUpgradePlanner::greedyMultiSlot(arguments, engine, result.recommendations);
    return result;
}

std::string itemName(std::int64_t itemID, const std::vector<GameItem>& items) {
    const auto found =
        std::find_if(items.begin(), items.end(), [itemID](const GameItem& item) { return item.id == itemID; });
    return found != items.end() ? found->name : fmt::format("Item {}", itemID);
}

std::string dpsLine(const GearUpgradeRecommendation& recommendation) {
    // Each number is rounded on its own, so the gain may differ from the visible difference: 1.004
    // and 2.006 show as 1.00 and 2.01 with +1.00.
    return fmt::format("{:.2f} \u2192 {:.2f} DPS  (+{:.2f}) \u00b7 {}", recommendation.currentDPS,
                       recommendation.proposedDPS, recommendation.deltaDPS, label(recommendation.slot));
}

std::optional<std::string> priceLine(const GearUpgradeRecommendation& recommendation, UpgradePlannerMode mode) {
    if (recommendation.isOwned) {
        return std::string("Owned \u00b7 0 GP acquisition");
    }
    if (mode == UpgradePlannerMode::acquisition) {
        return recommendation.acquisitionNote.value_or("Acquisition source available in the item reference.");
    }
    if (!recommendation.priceGP) {
        return std::nullopt;
    }
    const auto& value = recommendation.deltaDPSPerMillionGP;
    // A ratio that is missing, infinite or not a number reads "efficiency n/a" instead of printing
    // as "inf" or "nan".
    const std::string efficiency =
        value && std::isfinite(*value) ? fmt::format("{:.3f} DPS per 1M GP", *value) : std::string("efficiency n/a");
    return GPFormatter::string(*recommendation.priceGP) + " \u00b7 " + efficiency;
}

UpgradePlannerContent content(const UpgradePlannerState& state, UpgradePlannerMode mode, bool hasTarget, bool hasWeapon,
                              const UpgradePlannerResult& result, const std::vector<GameItem>& items) {
    const bool live = mode == UpgradePlannerMode::livePrices;
    UpgradePlannerContent shown;
    shown.headerDetail = live ? "Live GE prices" : "Acquisition mode";
    shown.showsLiveControls = live;
    shown.refreshTitle = state.isRefreshing ? "Refreshing\u2026" : "Refresh prices";
    shown.refreshEnabled = !state.isRefreshing;
    for (const auto& [id, price] : state.prices) {
        // Keeps the earliest fetch time, so the age shown is that of the stalest price. Without
        // prices it stays unset.
        if (!shown.pricesFetchedAt || price.fetchedAt < *shown.pricesFetchedAt) {
            shown.pricesFetchedAt = price.fetchedAt;
        }
    }
    if (live && state.priceIssue) {
        shown.bannerMessage = state.priceIssue;
    }

    const auto byID = plannerItemsByID(items);
    // The conditions are tested in the order a user can resolve them: target, weapon, then an
    // empty ranking. Rows are built only when none applies, so prompt and rows exclude each other.
    if (!hasTarget) {
        shown.prompt = "Choose a target boss to rank upgrades.";
    } else if (!hasWeapon) {
        shown.prompt = "Choose a weapon so Orvane has a complete attack cycle to compare.";
    } else if (result.recommendations.empty()) {
        shown.prompt = live ? "No priced upgrade fits this budget and improves modeled DPS."
                            : "No modeled one-slot upgrade improves this loadout.";
    } else {
        const std::size_t count = std::min(result.recommendations.size(), kShownRows);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& recommendation = result.recommendations[i];
            UpgradePlannerRow row;
            row.rankText = fmt::format("#{}", i + 1);
            row.itemID = recommendation.candidateItemID;
            row.slot = recommendation.slot;
            row.name = plannerItemName(recommendation.candidateItemID, byID);
            // The name falls back to "Item" and the id, so this flag is what tells a known item
            // from an unknown one.
            row.hasItem = byID.contains(recommendation.candidateItemID);
            row.isOwned = recommendation.isOwned;
            row.dpsLine = dpsLine(recommendation);
            row.priceLine = priceLine(recommendation, mode);
            shown.rows.push_back(std::move(row));
        }
    }

    // Decided apart from the prompt above, so pack text can accompany a prompt. A pack of one step
    // is not shown and gives the need text instead.
    if (result.pack && result.pack->steps.size() >= 2) {
        const auto& pack = *result.pack;
        shown.packSummary = fmt::format("{} slots \u00b7 {:.2f} \u2192 {:.2f} DPS (+{:.2f})", pack.steps.size(),
                                        pack.currentDPS, pack.proposedDPS, pack.deltaDPS);
        if (live) {
            shown.packSpend = "Spend " + GPFormatter::string(pack.totalPriceGP) + " (owned pieces at 0)";
        }
        for (std::size_t i = 0; i < pack.steps.size(); ++i) {
            const auto& step = pack.steps[i];
            shown.packSteps.push_back({fmt::format("{}.", i + 1), plannerItemName(step.candidateItemID, byID),
                                       "\u00b7 " + std::string(label(step.slot)), step.isOwned});
        }
    } else {
        shown.packNeedText = "Need at least two improving slots within budget for a pack suggestion.";
    }
    return shown;
}

std::vector<std::int64_t> refreshItemIDs(const std::vector<GameItemStats>& itemStats) {
    std::vector<std::int64_t> ids;
    ids.reserve(itemStats.size());
    for (const auto& stats : itemStats) {
        ids.push_back(stats.itemID);
    }
    return ids;
}

std::optional<std::vector<std::int64_t>> beginRefresh(UpgradePlannerState& state, UpgradePlannerMode mode,
                                                      const std::vector<GameItemStats>& itemStats) {
    // Acquisition mode discards the prices and issue of an earlier live refresh, and the empty
    // return tells the caller that there is nothing to look up.
    if (mode == UpgradePlannerMode::acquisition) {
        state.prices.clear();
        state.priceIssue.reset();
        return std::nullopt;
    }
    auto ids = refreshItemIDs(itemStats);
    // This must return before isRefreshing is set: with no lookup to finish, the flag would stay
    // on and content would keep the refresh button disabled.
    if (ids.empty()) {
        return std::nullopt;
    }
    state.isRefreshing = true;
    return ids;
}

void finishRefresh(UpgradePlannerState& state, const PricesLookup& lookup) {
    // The new prices replace the old ones as a whole; they are not merged, so ids absent from the
    // lookup lose their price.
    state.prices = lookup.prices;
    state.priceIssue = lookup.fallbackReason;
    state.isRefreshing = false;
}

void failRefresh(UpgradePlannerState& state, std::string description) {
    // The earlier prices are left in place, so the ranking can go on with them while content shows
    // the description as a banner in live mode.
    state.priceIssue = std::move(description);
    state.isRefreshing = false;
}

DpsLaneState laneApplying(const DpsLaneState& lane, const GearUpgradeRecommendation& recommendation) {
    // Works on a copy: the given lane stays as it was, and all but the loadout carries over.
    DpsLaneState applied = lane;
    applied.loadout = GearUpgradePlanner::applying(recommendation, lane.loadout);
    return applied;
}

std::string handOffMessage(const GearUpgradeRecommendation& recommendation, const std::vector<GameItem>& items) {
    return "Lane B: " + itemName(recommendation.candidateItemID, items) + " (" +
           std::string(label(recommendation.slot)) + ")";
}

DpsLaneState laneApplying(const DpsLaneState& lane, const GearUpgradeMultiSlotSuggestion& pack) {
    DpsLaneState applied = lane;
    // The pack is applied to the original loadout in one call, so its steps arrive together.
    applied.loadout = GearUpgradePlanner::applying(pack, lane.loadout);
    return applied;
}

std::string handOffMessage(const GearUpgradeMultiSlotSuggestion& pack) {
    // Counts the steps without naming items: three steps read "Lane B: 3-slot greedy pack".
    return fmt::format("Lane B: {}-slot greedy pack", pack.steps.size());
}

}  // namespace orvane::UpgradePlannerPresenter
