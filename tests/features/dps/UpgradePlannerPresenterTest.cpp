/*
 * Checks the upgrade planner from its raw lists to the texts on screen. Stats, content items,
 * owned ids and prices become candidates, compute ranks them with a DPS function that the caller
 * supplies, and content turns the result and the refresh state into rows, prompts and pack lines.
 * The tests pass a plain strength sum as that function, so expected DPS values can be worked out
 * by hand. Live mode needs a price for each candidate and applies a budget; acquisition mode uses
 * neither. The refresh calls share one UpgradePlannerState, where beginRefresh comes first and
 * finishRefresh or failRefresh ends it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "features/dps/DpsFixtures.h"
#include "features/dps/UpgradePlannerPresenter.h"

namespace orvane {
namespace {

namespace Presenter = UpgradePlannerPresenter;

// Half a DPS per point of strength over the worn items.
double presenterStrengthHalves(const DpsInput& input) {
    double sum = 0;
    for (const auto& [slot, item] : input.equipment) {
        // Multiples of a half are exact in binary, so sums do not depend on the order of the
        // items. Each slot adds its share independently of the others, which makes the gain of one
        // item simply half its strength.
        sum += static_cast<double>(item.bonuses.strength) * 0.5;
    }
    return sum;
}

// Only the weapon is given a speed in these tests; the other slots leave it unset.
GameItemStats presenterStats(std::int64_t id, DpsEquipmentSlot slot, std::int64_t strength,
                             std::optional<std::int64_t> speed = std::nullopt, bool unverified = false) {
    GameItemStats stats;
    stats.itemID = id;
    stats.slot = slot;
    stats.bonuses.strength = strength;
    stats.speedTicks = speed;
    stats.unverified = unverified;
    return stats;
}

GameItem presenterItem(std::int64_t id, std::string name, std::string slug) {
    GameItem item;
    item.id = id;
    item.name = std::move(name);
    item.slug = std::move(slug);
    item.wikiURL = "https://oldschool.runescape.wiki/w/" + item.name;
    return item;
}

// Either side may be unset, as a price can be known for only one of them. The fetch time is a
// fixed default, so two prices built from the same figures compare equal; the freshness test
// passes its own.
CachedPrice presenterPrice(std::int64_t id, std::optional<std::int64_t> high, std::optional<std::int64_t> low,
                           std::int64_t fetchedSeconds = 1'750'000'000) {
    CachedPrice price;
    price.itemID = id;
    price.high = high;
    price.low = low;
    price.fetchedAt = Instant(std::chrono::seconds(fetchedSeconds));
    return price;
}

// A weapon worn (id 1), a better helm (2), cape (3), ring (4), an unverified
// amulet (5) and boots without a content item (6).
struct PresenterFixture {
    // The ids run from 1 to 6, and the strengths differ so that the items can be told apart by
    // their gain. The amulet has by far the highest strength and would lead a ranking if
    // unverified stats were let in.
    std::vector<GameItemStats> stats{presenterStats(1, DpsEquipmentSlot::weapon, 10, 4),
                                     presenterStats(2, DpsEquipmentSlot::head, 6),
                                     presenterStats(3, DpsEquipmentSlot::cape, 4),
                                     presenterStats(4, DpsEquipmentSlot::ring, 2),
                                     presenterStats(5, DpsEquipmentSlot::amulet, 40, std::nullopt, true),
                                     presenterStats(6, DpsEquipmentSlot::boots, 8)};
    std::vector<GameItem> items{presenterItem(1, "Abyssal whip", "abyssal-whip"),
                                presenterItem(2, "Neitiznot faceguard", "neitiznot-faceguard"),
                                presenterItem(3, "Infernal cape", "infernal-cape"),
                                presenterItem(4, "Berserker ring", "berserker-ring"),
                                presenterItem(5, "Amulet of torture", "amulet-of-torture")};

    // Copies stats and items as they are at the time of the call, so a test that changes either
    // list has to do so before asking for inputs.
    UpgradePlannerInputs inputs(UpgradePlannerMode mode = UpgradePlannerMode::livePrices) const {
        UpgradePlannerInputs in;
        DpsInput engine;
        engine.target = testing::dpsTarget(100, 20);
        in.engineInput = engine;
        // The engine input is given no equipment. The worn weapon comes in as an id and is looked
        // up in itemStats, where its strength of 10 makes the starting DPS 5.00.
        in.laneLoadout = {{DpsEquipmentSlot::weapon, 1}};
        in.mode = mode;
        in.budgetGP = 100'000'000;
        in.itemStats = std::make_shared<const std::vector<GameItemStats>>(stats);
        in.items = std::make_shared<const std::vector<GameItem>>(items);
        return in;
    }
};

// Keeps the order of the candidates, so the comparisons check the order as well as the selection.
std::vector<std::int64_t> presenterIDs(const std::vector<GearUpgradeCandidate>& candidates) {
    std::vector<std::int64_t> ids;
    for (const auto& candidate : candidates) {
        ids.push_back(candidate.stats.itemID);
    }
    return ids;
}

TEST(UpgradePlannerPresenter, OwnedItemsComeFromCapturedSlugsThatNameAnItem) {
    const PresenterFixture fixture;
    // An unset value means nothing was captured and an empty set means a capture without items;
    // both give no owned ids.
    EXPECT_TRUE(Presenter::ownedItemIDs(std::nullopt, fixture.items).empty());
    EXPECT_TRUE(Presenter::ownedItemIDs(std::set<std::string>{}, fixture.items).empty());
    EXPECT_EQ(Presenter::ownedItemIDs(std::set<std::string>{"infernal-cape", "no-such-item"}, fixture.items),
              (std::set<std::int64_t>{3}));
}

TEST(UpgradePlannerPresenter, CandidatesTakePricesOwnershipAndNotesByMode) {
    const PresenterFixture fixture;
    // One entry for each way a price can look: both sides, only the low one, neither, and a full
    // price for the item whose stats are unverified.
    const std::map<std::int64_t, CachedPrice> prices{{2, presenterPrice(2, 5'000'000, 4'000'000)},
                                                     {3, presenterPrice(3, std::nullopt, 700)},
                                                     {4, presenterPrice(4, std::nullopt, std::nullopt)},
                                                     {5, presenterPrice(5, 1, 1)}};
    // The boots have neither a price nor a content item, so ownership alone has to carry them
    // through.
    const std::set<std::int64_t> owned{6};

    const auto live =
        Presenter::upgradeCandidates(fixture.stats, fixture.items, owned, prices, UpgradePlannerMode::livePrices);
    // The weapon has no price, the ring neither side, the amulet is unverified.
    EXPECT_EQ(presenterIDs(live), (std::vector<std::int64_t>{2, 3, 6}));
    // The high side is used when it is known and the low side, 700 for the cape, only when it is
    // not. An owned item costs 0 whatever the prices say.
    EXPECT_EQ(live[0].priceGP, std::optional<std::int64_t>(5'000'000));
    EXPECT_EQ(live[1].priceGP, std::optional<std::int64_t>(700));
    EXPECT_EQ(live[2].priceGP, std::optional<std::int64_t>(0));
    EXPECT_TRUE(live[2].isOwned);
    EXPECT_FALSE(live[0].isOwned);

    // Without prices or owned ids no candidate can be given a cost in live mode, so none is left.
    const auto nothingOwned =
        Presenter::upgradeCandidates(fixture.stats, fixture.items, {}, {}, UpgradePlannerMode::livePrices);
    EXPECT_TRUE(nothingOwned.empty());

    const auto acquisition =
        Presenter::upgradeCandidates(fixture.stats, fixture.items, owned, prices, UpgradePlannerMode::acquisition);
    // No price is needed in this mode, so the weapon and ring return and only the unverified
    // amulet stays out.
    EXPECT_EQ(presenterIDs(acquisition), (std::vector<std::int64_t>{1, 2, 3, 4, 6}));
    // The faceguard has a price of 5'000'000 in the map, yet in this mode it is left unset and a
    // note takes its place.
    EXPECT_EQ(acquisition[1].priceGP, std::nullopt);
    EXPECT_EQ(acquisition[1].acquisitionNote,
              std::optional<std::string>("Acquisition source: open Neitiznot faceguard in Orvane's item reference."));
    // Owned boots: free, no note, although no content item names them.
    EXPECT_EQ(acquisition[4].priceGP, std::optional<std::int64_t>(0));
    EXPECT_EQ(acquisition[4].acquisitionNote, std::nullopt);

    // Unverified stats are still asked prices for.
    EXPECT_EQ(Presenter::refreshItemIDs(fixture.stats), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
}

TEST(UpgradePlannerPresenter, RowTexts) {
    GearUpgradeRecommendation entry;
    entry.candidateItemID = 2;
    entry.slot = DpsEquipmentSlot::head;
    entry.currentDPS = 5.126;
    entry.proposedDPS = 6.5;
    entry.deltaDPS = 1.374;
    // Values are rounded to two decimals and padded: 5.126 becomes 5.13 and 6.5 becomes 6.50.
    EXPECT_EQ(Presenter::dpsLine(entry), "5.13 \u2192 6.50 DPS  (+1.37) \u00b7 Head");

    struct Row {
        const char* name;
        std::optional<std::int64_t> price;
        std::optional<double> perMillion;
        std::optional<std::string> note;
        bool owned;
        UpgradePlannerMode mode;
        std::optional<std::string> expected;
    };
    // The gain per million is infinite for a cost of 0, so the text must not print that number.
    // Owned items get a wording of their own and other free ones read "efficiency n/a".
    const auto inf = std::numeric_limits<double>::infinity();
    // Ownership is decided before the mode, so both owned rows read the same. Without a price the
    // live line is absent altogether, while acquisition mode falls back from the item's note to a
    // general sentence.
    const std::vector<Row> rows{
        {"owned", 0, inf, std::nullopt, true, UpgradePlannerMode::livePrices, "Owned \u00b7 0 GP acquisition"},
        {"owned, acquisition", 0, inf, std::nullopt, true, UpgradePlannerMode::acquisition,
         "Owned \u00b7 0 GP acquisition"},
        {"priced", 2'500'000, 0.55, std::nullopt, false, UpgradePlannerMode::livePrices,
         "2.5M gp \u00b7 0.550 DPS per 1M GP"},
        {"free but not owned", 0, inf, std::nullopt, false, UpgradePlannerMode::livePrices,
         "0 gp \u00b7 efficiency n/a"},
        {"no price", std::nullopt, std::nullopt, std::nullopt, false, UpgradePlannerMode::livePrices, std::nullopt},
        {"note", std::nullopt, std::nullopt, "Acquisition source: open X in Orvane's item reference.", false,
         UpgradePlannerMode::acquisition, "Acquisition source: open X in Orvane's item reference."},
        {"no note", std::nullopt, std::nullopt, std::nullopt, false, UpgradePlannerMode::acquisition,
         "Acquisition source available in the item reference."},
    };
    // The same entry is reused for all rows, so each field that a row varies has to be written on
    // every pass, even when it is unset.
    for (const auto& row : rows) {
        entry.priceGP = row.price;
        entry.deltaDPSPerMillionGP = row.perMillion;
        entry.acquisitionNote = row.note;
        entry.isOwned = row.owned;
        EXPECT_EQ(Presenter::priceLine(entry, row.mode), row.expected) << row.name;
    }
}

TEST(UpgradePlannerPresenter, BudgetTextAndRankingBudget) {
    struct Row {
        const char* text;
        std::optional<std::int64_t> expected;
    };
    // Commas, dots and no-break spaces count as digit grouping, so "1.234.567" is over a million
    // and not a fraction. A separator before the first digit or a letter makes the text invalid.
    // Twenty nines exceed what 64 bits hold and are capped at the largest value instead of being
    // refused.
    const std::vector<Row> rows{
        {"10,000,000", 10'000'000},
        {" 2500 ", 2500},
        {"1.234.567", 1'234'567},
        {"1\u00a0000", 1000},
        {"-5,000", -5000},
        {"", std::nullopt},
        {"12k", std::nullopt},
        {",5", std::nullopt},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Presenter::parseBudget(row.text), row.expected) << row.text;
    }
    // Parsing lets a negative amount through, and it is only here that it is raised to 0.
    // Acquisition mode has no budget, which is an unset value and not 0.
    EXPECT_EQ(Presenter::rankingBudget(UpgradePlannerMode::livePrices, -20), std::optional<std::int64_t>(0));
    EXPECT_EQ(Presenter::rankingBudget(UpgradePlannerMode::livePrices, 20), std::optional<std::int64_t>(20));
    EXPECT_EQ(Presenter::rankingBudget(UpgradePlannerMode::acquisition, 20), std::nullopt);
}

TEST(UpgradePlannerPresenter, NegativeBudgetRanksOnlyFreeItems) {
    const PresenterFixture fixture;
    auto inputs = fixture.inputs();
    // The budget of -1 ranks as 0. The faceguard at 1 gp is then too dear, the cape at 0 gp fits
    // although it is not owned, and the others have no price.
    inputs.budgetGP = -1;
    inputs.prices = {{2, presenterPrice(2, 1, 1)}, {3, presenterPrice(3, 0, 0)}};
    const auto result = Presenter::compute(inputs, presenterStrengthHalves);
    ASSERT_EQ(result.recommendations.size(), 1u);
    EXPECT_EQ(result.recommendations[0].candidateItemID, 3);
}

TEST(UpgradePlannerPresenter, ContentByModeAndPrompt) {
    const PresenterFixture fixture;
    UpgradePlannerState state;
    // The issue is set before both modes are tried, to show that acquisition mode leaves the
    // banner out even when the state still holds one.
    state.priceIssue = "The prices service did not answer.";
    const UpgradePlannerResult empty;

    const auto ironman = Presenter::content(state, UpgradePlannerMode::acquisition, true, true, empty, fixture.items);
    EXPECT_EQ(ironman.headerDetail, "Acquisition mode");
    EXPECT_FALSE(ironman.showsLiveControls);
    EXPECT_EQ(ironman.bannerMessage, std::nullopt);
    EXPECT_EQ(ironman.prompt, std::optional<std::string>("No modeled one-slot upgrade improves this loadout."));

    const auto live = Presenter::content(state, UpgradePlannerMode::livePrices, true, true, empty, fixture.items);
    EXPECT_EQ(live.headerDetail, "Live GE prices");
    EXPECT_TRUE(live.showsLiveControls);
    EXPECT_EQ(live.bannerMessage, state.priceIssue);
    EXPECT_EQ(live.prompt, std::optional<std::string>("No priced upgrade fits this budget and improves modeled DPS."));
    EXPECT_EQ(live.packNeedText,
              std::optional<std::string>("Need at least two improving slots within budget for a pack suggestion."));

    // With both flags false the prompt asks for the target, so that question comes before the
    // weapon. The next call sets only the first flag and gets the weapon prompt.
    const auto noTarget = Presenter::content(state, UpgradePlannerMode::livePrices, false, false, empty, fixture.items);
    EXPECT_EQ(noTarget.prompt, std::optional<std::string>("Choose a target boss to rank upgrades."));
    const auto noWeapon = Presenter::content(state, UpgradePlannerMode::livePrices, true, false, empty, fixture.items);
    EXPECT_EQ(noWeapon.prompt,
              std::optional<std::string>("Choose a weapon so Orvane has a complete attack cycle to compare."));

    state.isRefreshing = true;
    const auto refreshing = Presenter::content(state, UpgradePlannerMode::livePrices, true, true, empty, fixture.items);
    EXPECT_EQ(refreshing.refreshTitle, "Refreshing\u2026");
    EXPECT_FALSE(refreshing.refreshEnabled);
}

// The badge must never claim the prices are fresher than the oldest in use.
TEST(UpgradePlannerPresenter, FreshnessIsTheOldestFetch) {
    UpgradePlannerState state;
    // With no prices held there is no oldest fetch, so the time is unset.
    EXPECT_EQ(Presenter::content(state, UpgradePlannerMode::livePrices, true, true, {}, {}).pricesFetchedAt,
              std::nullopt);
    // The oldest time sits in the middle entry, so taking the first or last one of the map would
    // give 2000 or 3000 and fail.
    state.prices = {
        {1, presenterPrice(1, 5, 5, 2000)}, {2, presenterPrice(2, 5, 5, 1000)}, {3, presenterPrice(3, 5, 5, 3000)}};
    EXPECT_EQ(Presenter::content(state, UpgradePlannerMode::livePrices, true, true, {}, {}).pricesFetchedAt,
              std::optional(Instant(std::chrono::seconds(1000))));
}

TEST(UpgradePlannerPresenter, RowsPackAndPins) {
    PresenterFixture fixture;
    // Seven improving free items in distinct slots, plus the worn weapon.
    fixture.stats = {presenterStats(1, DpsEquipmentSlot::weapon, 10, 4)};
    const std::vector<DpsEquipmentSlot> slots{DpsEquipmentSlot::head, DpsEquipmentSlot::cape, DpsEquipmentSlot::amulet,
                                              DpsEquipmentSlot::body, DpsEquipmentSlot::legs, DpsEquipmentSlot::gloves,
                                              DpsEquipmentSlot::boots};
    // Gives ids 10 to 16 with strengths falling from 20 to 14. The gains are all different, which
    // fixes the ranking to the order of the slots.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        fixture.stats.push_back(
            presenterStats(10 + static_cast<std::int64_t>(i), slots[i], 20 - static_cast<std::int64_t>(i)));
    }
    // Acquisition mode lets all seven through without prices. The worn weapon is no upgrade over
    // itself and does not appear.
    auto inputs = fixture.inputs(UpgradePlannerMode::acquisition);
    const auto result = Presenter::compute(inputs, presenterStrengthHalves);
    ASSERT_EQ(result.recommendations.size(), 7u);
    ASSERT_TRUE(result.pack);
    EXPECT_EQ(result.pack->steps.size(), 7u);

    const auto shown = Presenter::content({}, UpgradePlannerMode::acquisition, true, true, result, fixture.items);
    // The list shows at most the five best of the seven, while the pack below keeps all its steps.
    ASSERT_EQ(shown.rows.size(), 5u);
    EXPECT_EQ(shown.rows[0].rankText, "#1");
    EXPECT_EQ(shown.rows[4].rankText, "#5");
    // The fixture has no content item with id 10, so the name is built from the id and the row has
    // no item to open.
    EXPECT_EQ(shown.rows[0].name, "Item 10");
    EXPECT_FALSE(shown.rows[0].hasItem);
    // The strengths 20 to 14 add up to 119, which is 59.50 DPS on top of the weapon's 5.00.
    EXPECT_EQ(shown.packSummary, std::optional<std::string>("7 slots \u00b7 5.00 \u2192 64.50 DPS (+59.50)"));
    EXPECT_EQ(shown.packSpend, std::nullopt);
    ASSERT_EQ(shown.packSteps.size(), 7u);
    EXPECT_EQ(shown.packSteps[1].number, "2.");
    EXPECT_EQ(shown.packSteps[1].slotText, "\u00b7 Cape");

    // Pinned slots are left out of the single upgrades and the pack alike, so five of the seven
    // remain.
    inputs.pinnedSlots = {DpsEquipmentSlot::head, DpsEquipmentSlot::cape};
    const auto pinned = Presenter::compute(inputs, presenterStrengthHalves);
    for (const auto& entry : pinned.recommendations) {
        EXPECT_FALSE(inputs.pinnedSlots.contains(entry.slot));
    }
    ASSERT_TRUE(pinned.pack);
    for (const auto& step : pinned.pack->steps) {
        EXPECT_FALSE(inputs.pinnedSlots.contains(step.slot));
    }
    EXPECT_EQ(pinned.recommendations.size(), 5u);

    // Live mode with every item owned: the pack's spend line shows.
    fixture.items = {};
    auto live = fixture.inputs();
    // No prices are given, so only owned items have a cost in live mode, namely 0. That leaves two
    // rows, and a pack of two steps that spends nothing.
    live.ownedItemIDs = {10, 11};
    const auto owned = Presenter::compute(live, presenterStrengthHalves);
    const auto ownedShown = Presenter::content({}, UpgradePlannerMode::livePrices, true, true, owned, {});
    EXPECT_EQ(ownedShown.packSpend, std::optional<std::string>("Spend 0 gp (owned pieces at 0)"));
    ASSERT_EQ(ownedShown.rows.size(), 2u);
    EXPECT_TRUE(ownedShown.rows[0].isOwned);

    // A one-step pack shows the need text.
    live.ownedItemIDs = {10};
    // compute still returns a pack for a single step. It is content that asks for two improving
    // slots and shows the need text instead.
    const auto single = Presenter::compute(live, presenterStrengthHalves);
    ASSERT_TRUE(single.pack);
    EXPECT_EQ(single.pack->steps.size(), 1u);
    EXPECT_TRUE(Presenter::content({}, UpgradePlannerMode::livePrices, true, true, single, {}).packNeedText);
}

TEST(UpgradePlannerPresenter, WithoutAnEngineInputNothingIsRanked) {
    const PresenterFixture fixture;
    auto inputs = fixture.inputs(UpgradePlannerMode::acquisition);
    // Without an engine input there is nothing to compare against, so compute returns an empty
    // result instead of failing, even though all candidates are there.
    inputs.engineInput.reset();
    const auto result = Presenter::compute(inputs, presenterStrengthHalves);
    EXPECT_TRUE(result.recommendations.empty());
    EXPECT_FALSE(result.pack);
}

TEST(UpgradePlannerPresenter, PriceRefreshSteps) {
    const PresenterFixture fixture;
    UpgradePlannerState state;
    state.prices = {{2, presenterPrice(2, 10, 10)}};
    state.priceIssue = "old";

    // No stats: nothing changes and the flag stays off.
    EXPECT_EQ(Presenter::beginRefresh(state, UpgradePlannerMode::livePrices, {}), std::nullopt);
    EXPECT_FALSE(state.isRefreshing);
    EXPECT_EQ(state.prices.size(), 1u);

    const auto ids = Presenter::beginRefresh(state, UpgradePlannerMode::livePrices, fixture.stats);
    ASSERT_TRUE(ids);
    // The six ids include the unverified amulet, which is priced although it is never ranked.
    EXPECT_EQ(ids->size(), 6u);
    EXPECT_TRUE(state.isRefreshing);

    // Served from the cache after a failed fetch: the failure shows.
    PricesLookup cached{{{2, presenterPrice(2, 12, 11)}}, "The prices service did not answer."};
    // The lookup takes effect even though it comes with a failure reason: id 2 goes from 10 and 10
    // to 12 and 11, and the reason becomes the issue shown.
    Presenter::finishRefresh(state, cached);
    EXPECT_FALSE(state.isRefreshing);
    EXPECT_EQ(state.prices, cached.prices);
    EXPECT_EQ(state.priceIssue, cached.fallbackReason);

    // A lookup without a fallback reason clears the issue left by the one before.
    Presenter::finishRefresh(state, PricesLookup{{{3, presenterPrice(3, 1, 1)}}, std::nullopt});
    EXPECT_EQ(state.priceIssue, std::nullopt);

    const auto before = state.prices;
    ASSERT_TRUE(Presenter::beginRefresh(state, UpgradePlannerMode::livePrices, fixture.stats));
    // A failed refresh keeps the prices that were already held and only records the issue, so the
    // ranking goes on with the last known figures. The flag goes off here too, or the refresh
    // button would stay disabled.
    Presenter::failRefresh(state, "offline");
    EXPECT_EQ(state.prices, before);
    EXPECT_EQ(state.priceIssue, std::optional<std::string>("offline"));
    EXPECT_FALSE(state.isRefreshing);

    // Switching to acquisition mode drops the prices and the issue and asks for no ids, even with
    // stats at hand.
    EXPECT_EQ(Presenter::beginRefresh(state, UpgradePlannerMode::acquisition, fixture.stats), std::nullopt);
    EXPECT_TRUE(state.prices.empty());
    EXPECT_EQ(state.priceIssue, std::nullopt);
    EXPECT_FALSE(state.isRefreshing);
}

TEST(UpgradePlannerPresenter, HandOffLanesAndMessages) {
    const PresenterFixture fixture;
    DpsLaneState lane;
    lane.loadout = {{DpsEquipmentSlot::weapon, 1}, {DpsEquipmentSlot::ammo, 9}};
    lane.attackLevel = 88;
    GearUpgradeRecommendation entry;
    entry.candidateItemID = 2;
    entry.slot = DpsEquipmentSlot::head;
    // Only the entry's slot is filled in; the levels of the lane come along unchanged.
    const auto applied = Presenter::laneApplying(lane, entry);
    EXPECT_EQ(applied.loadout.at(DpsEquipmentSlot::head), 2);
    EXPECT_EQ(applied.attackLevel, 88);
    EXPECT_EQ(Presenter::handOffMessage(entry, fixture.items), "Lane B: Neitiznot faceguard (Head)");
    // No content item has id 77, so the message falls back to the number.
    entry.candidateItemID = 77;
    EXPECT_EQ(Presenter::handOffMessage(entry, fixture.items), "Lane B: Item 77 (Head)");

    GearUpgradeMultiSlotSuggestion pack;
    // Three steps are set against a final loadout of two slots, to show that the message counts
    // the steps.
    pack.steps.resize(3);
    pack.finalLoadout = {{DpsEquipmentSlot::weapon, presenterStats(1, DpsEquipmentSlot::weapon, 1, 4)},
                         {DpsEquipmentSlot::cape, presenterStats(3, DpsEquipmentSlot::cape, 1)}};
    // The pack is laid over the lane slot by slot. Weapon and cape come from the final loadout,
    // while ammo 9 stays because the pack has nothing for that slot; replacing the whole loadout
    // would lose it.
    const auto packed = Presenter::laneApplying(lane, pack);
    EXPECT_EQ(packed.loadout,
              (std::map<DpsEquipmentSlot, std::int64_t>{
                  {DpsEquipmentSlot::weapon, 1}, {DpsEquipmentSlot::cape, 3}, {DpsEquipmentSlot::ammo, 9}}));
    EXPECT_EQ(Presenter::handOffMessage(pack), "Lane B: 3-slot greedy pack");
}

}  // namespace
}  // namespace orvane
