/*
 * Checks the ranking of single gear upgrades and the greedy building of a multi-slot pack within a
 * budget. A shared case structure holds loadout, candidates, budget and pinned slots and passes
 * them to the planner, usually with a simple stand-alone damage function in place of the real
 * engine. That function makes gains easy to work out by hand, so order, totals and step figures
 * can be compared exactly. Further tests cover writing a result back to a lane, the real engine,
 * and how many calculations a ranking costs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsFixtures.h"
#include "features/dps/GearUpgradePlanner.h"

namespace orvane {
namespace {

using GearUpgradePlanner::Arguments;

// Half a DPS per point of strength bonus over the worn items: gains come out
// exact, so the per-million ties and orders below are exact too.
double strengthHalves(const DpsInput& input) {
    // Reads the equipment of the input it is given, so the planner has to place the trial items
    // there before calling. Halves of small integers are exact in binary floating point, which is
    // why the tests can compare with ==.
    double sum = 0;
    for (const auto& [slot, item] : input.equipment) {
        sum += static_cast<double>(item.bonuses.strength) * 0.5;
    }
    return sum;
}

// Speed is unset by default, which matters for weapons: one without speed cannot be evaluated.
// Slash follows strength, so the real engine sees both bonuses move together.
GameItemStats plannerItem(std::int64_t id, DpsEquipmentSlot slot, std::int64_t strength,
                          std::optional<std::int64_t> speed = std::nullopt) {
    GameItemStats item;
    item.itemID = id;
    item.name = "Item " + std::to_string(id);
    item.slot = slot;
    item.bonuses.strength = strength;
    item.bonuses.attack.slash = strength;
    item.speedTicks = speed;
    return item;
}

// An unset price means unknown, which the planner treats differently from 0, meaning free.
GearUpgradeCandidate upgradeCandidate(GameItemStats stats, std::optional<std::int64_t> price) {
    return {std::move(stats), price, std::nullopt, false};
}

// The default loadout is one weapon with strength 10 and speed 4, so the starting figure under the
// simple function is 5.0. The input carries levels and target but no equipment, which the planner
// takes from the loadout.
struct PlannerCase {
    DpsWornItems loadout{{DpsEquipmentSlot::weapon, plannerItem(1, DpsEquipmentSlot::weapon, 10, 4)}};
    std::vector<GearUpgradeCandidate> candidates;
    std::optional<std::int64_t> budget;
    std::set<DpsEquipmentSlot> pinned;
    DpsInput input = [] {
        DpsInput base;
        base.visibleLevels = {90, 90, 90, 90};
        base.target = testing::dpsTarget(100, 20);
        return base;
    }();

    // The default argument applies when a test passes nothing. Passing {} hands over an empty
    // function instead, and the planner then uses its own engine.
    std::vector<GearUpgradeRecommendation> rank(const GearUpgradePlanner::DpsOf& engine = strengthHalves) const {
        return GearUpgradePlanner::rank(Arguments{loadout, candidates, input, budget, pinned}, engine);
    }
    // Returns no value when not even one step gains anything, so callers must test the result
    // before reading it.
    std::optional<GearUpgradeMultiSlotSuggestion> pack(const GearUpgradePlanner::DpsOf& engine = strengthHalves) const {
        return GearUpgradePlanner::greedyMultiSlot(Arguments{loadout, candidates, input, budget, pinned}, engine);
    }
};

std::vector<std::int64_t> rankedIDs(const std::vector<GearUpgradeRecommendation>& ranked) {
    std::vector<std::int64_t> ids;
    for (const auto& entry : ranked) {
        ids.push_back(entry.candidateItemID);
    }
    return ids;
}

TEST(GearUpgradePlanner, NoAttackSpeedOrNoCandidatesGiveNothing) {
    // Free and worth +25, this helmet would be recommended at once with a usable weapon, so an
    // empty result can come only from the missing weapon or speed.
    const auto helm = upgradeCandidate(plannerItem(20, DpsEquipmentSlot::head, 50), 0);
    struct Row {
        const char* name;
        DpsWornItems loadout;
        std::vector<GearUpgradeCandidate> candidates;
    };
    const std::vector<Row> rows{
        {"no weapon", {{DpsEquipmentSlot::head, plannerItem(2, DpsEquipmentSlot::head, 1)}}, {helm}},
        {"weapon without speed", {{DpsEquipmentSlot::weapon, plannerItem(1, DpsEquipmentSlot::weapon, 10)}}, {helm}},
        {"no candidates", {{DpsEquipmentSlot::weapon, plannerItem(1, DpsEquipmentSlot::weapon, 10, 4)}}, {}},
    };
    for (const auto& row : rows) {
        PlannerCase plan;
        plan.loadout = row.loadout;
        plan.candidates = row.candidates;
        EXPECT_TRUE(plan.rank().empty()) << row.name;
        EXPECT_FALSE(plan.pack()) << row.name;
    }
}

TEST(GearUpgradePlanner, SkipsWornPinnedOverBudgetUnchangedAndSpeedlessCandidates) {
    PlannerCase plan;
    plan.loadout[DpsEquipmentSlot::head] = plannerItem(2, DpsEquipmentSlot::head, 4);
    plan.budget = 1'000'000;
    plan.candidates = {
        upgradeCandidate(plannerItem(2, DpsEquipmentSlot::head, 4), 0),               // worn already
        upgradeCandidate(plannerItem(3, DpsEquipmentSlot::head, 4), 0),               // same DPS as the worn helm
        upgradeCandidate(plannerItem(4, DpsEquipmentSlot::cape, 40), 0),              // pinned slot, free and best
        upgradeCandidate(plannerItem(5, DpsEquipmentSlot::weapon, 99), 0),            // a weapon without speed
        upgradeCandidate(plannerItem(6, DpsEquipmentSlot::ring, 6), 1'000'000),       // exactly the budget
        upgradeCandidate(plannerItem(7, DpsEquipmentSlot::boots, 8), 1'000'001),      // one over
        upgradeCandidate(plannerItem(8, DpsEquipmentSlot::gloves, 2), std::nullopt),  // no price: considered
        upgradeCandidate(plannerItem(9, DpsEquipmentSlot::head, 6), 500'000),         // replaces the helm
    };
    plan.pinned = {DpsEquipmentSlot::cape};
    const auto ranked = plan.rank();
    auto ids = rankedIDs(ranked);
    // Sorted by id because this test is about which candidates survive, not their order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{6, 8, 9}));
    for (const auto& entry : ranked) {
        EXPECT_GT(entry.deltaDPS, 0);
        // The weapon's 10 and the helmet's 4 give 14 * 0.5 = 7.0. Helmet 9 replaces the worn one,
        // so its gain is (6 - 4) * 0.5 = 1.0 and not the full 3.0.
        EXPECT_EQ(entry.currentDPS, 7.0);
        if (entry.candidateItemID == 9) {
            EXPECT_EQ(entry.replacedItemID, std::optional<std::int64_t>(2));
            EXPECT_EQ(entry.deltaDPS, 1.0);
        } else {
            // The ring and gloves go into empty slots, so nothing is reported as replaced.
            EXPECT_EQ(entry.replacedItemID, std::nullopt) << entry.candidateItemID;
        }
    }
}

TEST(GearUpgradePlanner, OrdersByValuePerMillionThenGain) {
    struct Row {
        const char* name;
        std::vector<GearUpgradeCandidate> candidates;
        std::vector<std::int64_t> expected;
    };
    // Value per million decides between two priced entries, and a price of 0 or less counts as
    // infinite value. Once one side has no price, gain alone decides: item 16 gains 1 for 100, a
    // value of 10,000 per million, yet loses to the unpriced item 17 with its gain of 4.
    const std::vector<Row> rows{
        {"free with a small gain beats a priced large gain",
         {upgradeCandidate(plannerItem(10, DpsEquipmentSlot::head, 10), 1'000'000),  // +5, 5 per million
          upgradeCandidate(plannerItem(11, DpsEquipmentSlot::cape, 1), 0)},          // +0.5, infinite
         {11, 10}},
        {"an equal value per million falls back to the gain",
         {upgradeCandidate(plannerItem(12, DpsEquipmentSlot::head, 2), 1'000'000),   // +1, 1 per million
          upgradeCandidate(plannerItem(13, DpsEquipmentSlot::cape, 4), 2'000'000)},  // +2, 1 per million
         {13, 12}},
        {"free items among themselves by gain",
         {upgradeCandidate(plannerItem(14, DpsEquipmentSlot::head, 2), 0),
          upgradeCandidate(plannerItem(15, DpsEquipmentSlot::cape, 8), -3)},
         {15, 14}},
        {"an unpriced entry by gain alone",
         {upgradeCandidate(plannerItem(16, DpsEquipmentSlot::head, 2), 100),
          upgradeCandidate(plannerItem(17, DpsEquipmentSlot::cape, 8), std::nullopt)},
         {17, 16}},
        {"equal entries keep the list order",
         {upgradeCandidate(plannerItem(18, DpsEquipmentSlot::head, 4), 1'000'000),
          upgradeCandidate(plannerItem(19, DpsEquipmentSlot::cape, 4), 1'000'000)},
         {18, 19}},
    };
    for (const auto& row : rows) {
        PlannerCase plan;
        plan.candidates = row.candidates;
        const auto ranked = plan.rank();
        EXPECT_EQ(rankedIDs(ranked), row.expected) << row.name;
    }
    PlannerCase plan;
    // Item 10 gains 5 for two million, hence 2.5. Item 11 is free and infinite, and item 12 has no
    // price and so no value at all. Item 12 comes last because its gain of 0.5 loses to 5 and only
    // ties with item 11, which stands earlier in the list.
    plan.candidates = {upgradeCandidate(plannerItem(10, DpsEquipmentSlot::head, 10), 2'000'000),
                       upgradeCandidate(plannerItem(11, DpsEquipmentSlot::cape, 1), 0),
                       upgradeCandidate(plannerItem(12, DpsEquipmentSlot::ring, 1), std::nullopt)};
    const auto ranked = plan.rank();
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].deltaDPSPerMillionGP, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ranked[1].deltaDPSPerMillionGP, std::optional(2.5));
    EXPECT_EQ(ranked[2].deltaDPSPerMillionGP, std::nullopt);
}

// A > C by value, C > B and B > A by gain: no order satisfies all three.
// The result must still be one fixed permutation, whatever the input order.
TEST(GearUpgradePlanner, CyclicEntriesSortTheSameWayEveryTime) {
    const auto a = upgradeCandidate(plannerItem(21, DpsEquipmentSlot::head, 2), 100'000);        // +1, 10 per million
    const auto b = upgradeCandidate(plannerItem(22, DpsEquipmentSlot::cape, 10), std::nullopt);  // +5, no price
    const auto c = upgradeCandidate(plannerItem(23, DpsEquipmentSlot::ring, 20), 2'000'000);     // +10, 5 per million
    std::vector<GearUpgradeCandidate> order{a, b, c};
    // std::next_permutation visits all six orders only if it starts from the sorted one, and it
    // must use the same comparison as this sort.
    std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.stats.itemID < y.stats.itemID; });
    do {
        PlannerCase plan;
        plan.candidates = order;
        // The reference is taken afresh for each input order and must be repeated by twenty more
        // runs. A cyclic comparison breaks the strict weak ordering that std::sort requires, so
        // handing it over directly would be undefined behaviour.
        const auto first = rankedIDs(plan.rank());
        auto sorted = first;
        std::sort(sorted.begin(), sorted.end());
        // Comparing the sorted ids shows that no entry was lost or doubled on the way.
        ASSERT_EQ(sorted, (std::vector<std::int64_t>{21, 22, 23}));
        for (int run = 0; run < 20; ++run) {
            EXPECT_EQ(rankedIDs(plan.rank()), first);
        }
    } while (std::next_permutation(order.begin(), order.end(),
                                   [](const auto& x, const auto& y) { return x.stats.itemID < y.stats.itemID; }));
}

TEST(GearUpgradePlanner, PackSpendsTheRemainingBudget) {
    // A: +10 for 1M (10 per million) is taken first; B: +10 in another slot
    // fits the 2M left only when it costs no more.
    struct Row {
        std::int64_t priceB;
        std::vector<std::int64_t> steps;
        std::int64_t total;
    };
    // With three million to spend, item 30 leaves two million. A price of 2.5 million no longer
    // fits, while exactly two million does and uses up the budget.
    for (const auto& row : std::vector<Row>{{2'500'000, {30}, 1'000'000}, {2'000'000, {30, 31}, 3'000'000}}) {
        PlannerCase plan;
        plan.budget = 3'000'000;
        // The weaker value is listed first, so taking item 30 first must come from the ranking and
        // not from the list order.
        plan.candidates = {upgradeCandidate(plannerItem(31, DpsEquipmentSlot::cape, 20), row.priceB),
                           upgradeCandidate(plannerItem(30, DpsEquipmentSlot::head, 20), 1'000'000)};
        const auto pack = plan.pack();
        ASSERT_TRUE(pack) << row.priceB;
        EXPECT_EQ(rankedIDs(pack->steps), row.steps) << row.priceB;
        EXPECT_EQ(pack->totalPriceGP, row.total);
        EXPECT_EQ(pack->currentDPS, 5.0);
        // Both items gain 10 in different slots, so the pack's gain is 10 per step.
        EXPECT_EQ(pack->deltaDPS, 10.0 * static_cast<double>(row.steps.size()));
        // The steps form a chain: the first starts from the unchanged loadout and the last ends at
        // the figure reported for the whole pack.
        EXPECT_EQ(pack->steps.front().currentDPS, 5.0);
        EXPECT_EQ(pack->steps.back().proposedDPS, pack->proposedDPS);
    }
}

TEST(GearUpgradePlanner, PackChangesEachSlotOnceAndReturnsOneStep) {
    PlannerCase plan;
    plan.budget = 10'000'000;
    // The free ring wins pass 1; the dearer, better ring would rank first in
    // pass 2 but its slot is taken.
    plan.candidates = {upgradeCandidate(plannerItem(40, DpsEquipmentSlot::ring, 2), 0),
                       upgradeCandidate(plannerItem(41, DpsEquipmentSlot::ring, 40), 1'000'000),
                       upgradeCandidate(plannerItem(42, DpsEquipmentSlot::head, 2), 5'000'000)};
    const auto pack = plan.pack();
    ASSERT_TRUE(pack);
    // After ring 40, ring 41 would still add 19 for one million, far more than helmet 42 with 1
    // for five million. The helmet is taken all the same, because a slot changed once is closed.
    EXPECT_EQ(rankedIDs(pack->steps), (std::vector<std::int64_t>{40, 42}));
    const auto rings = std::count_if(pack->steps.begin(), pack->steps.end(),
                                     [](const auto& step) { return step.slot == DpsEquipmentSlot::ring; });
    EXPECT_EQ(rings, 1);

    PlannerCase cheapFirst;
    // No budget is set, so price cannot be what keeps ring 41 out. Its slot is used up by the free
    // ring, and a pack of one step is still returned.
    cheapFirst.candidates = {upgradeCandidate(plannerItem(40, DpsEquipmentSlot::ring, 2), 0),
                             upgradeCandidate(plannerItem(41, DpsEquipmentSlot::ring, 40), 100'000'000)};
    const auto single = cheapFirst.pack();
    ASSERT_TRUE(single);
    EXPECT_EQ(rankedIDs(single->steps), (std::vector<std::int64_t>{40}));
    EXPECT_EQ(single->finalLoadout.at(DpsEquipmentSlot::ring).itemID, 40);

    PlannerCase nothing;
    // Strength 0 in an empty slot changes nothing, and a candidate without a gain does not make a
    // pack even when it is free.
    nothing.candidates = {upgradeCandidate(plannerItem(43, DpsEquipmentSlot::ring, 0), 0)};
    EXPECT_FALSE(nothing.pack());
}

// A price below 0 counts as free: it must not lift the remaining budget
// so that a dearer item fits.
TEST(GearUpgradePlanner, NegativePriceNeitherRaisesTheBudgetNorLowersTheTotal) {
    PlannerCase plan;
    plan.budget = 1'000'000;
    // Subtracting -5 million as it stands would raise the remaining budget from one to six million
    // and let in the helmet at three million.
    plan.candidates = {upgradeCandidate(plannerItem(50, DpsEquipmentSlot::ring, 2), -5'000'000),
                       upgradeCandidate(plannerItem(51, DpsEquipmentSlot::head, 40), 3'000'000)};
    const auto pack = plan.pack();
    ASSERT_TRUE(pack);
    EXPECT_EQ(rankedIDs(pack->steps), (std::vector<std::int64_t>{50}));
    // The total likewise counts the ring as 0 instead of going negative.
    EXPECT_EQ(pack->totalPriceGP, 0);
}

TEST(GearUpgradePlanner, ApplyingWritesOnlyTheChangedSlots) {
    // A lane maps slots to item ids only, so applying a result stores ids and not the full stats.
    const GearUpgradePlanner::LaneLoadout lane{{DpsEquipmentSlot::weapon, 1}, {DpsEquipmentSlot::ammo, 99}};
    GearUpgradeRecommendation recommendation;
    recommendation.candidateItemID = 7;
    recommendation.slot = DpsEquipmentSlot::weapon;
    EXPECT_EQ(GearUpgradePlanner::applying(recommendation, lane),
              (GearUpgradePlanner::LaneLoadout{{DpsEquipmentSlot::weapon, 7}, {DpsEquipmentSlot::ammo, 99}}));

    GearUpgradeMultiSlotSuggestion pack;
    // The pack's loadout has no ammo entry. That must not clear the lane's ammo: slots it does not
    // mention keep their item, here 99.
    pack.finalLoadout = {{DpsEquipmentSlot::weapon, plannerItem(8, DpsEquipmentSlot::weapon, 1, 4)},
                         {DpsEquipmentSlot::head, plannerItem(9, DpsEquipmentSlot::head, 1)}};
    EXPECT_EQ(GearUpgradePlanner::applying(pack, lane),
              (GearUpgradePlanner::LaneLoadout{
                  {DpsEquipmentSlot::weapon, 8}, {DpsEquipmentSlot::head, 9}, {DpsEquipmentSlot::ammo, 99}}));
}

// Without an injected engine the figures are the engine's own.
TEST(GearUpgradePlanner, RanksThroughTheEngine) {
    PlannerCase plan;
    plan.loadout = {{DpsEquipmentSlot::weapon, plannerItem(1, DpsEquipmentSlot::weapon, 20, 4)}};
    // Item 61 is free but weaker than the worn weapon, so it must be missing from the ranking
    // whatever its price.
    plan.candidates = {upgradeCandidate(plannerItem(60, DpsEquipmentSlot::weapon, 90, 4), 1'000'000),
                       upgradeCandidate(plannerItem(61, DpsEquipmentSlot::weapon, 10, 4), 0)};
    // The empty function selects the real engine.
    const auto ranked = plan.rank({});
    ASSERT_EQ(rankedIDs(ranked), (std::vector<std::int64_t>{60}));
    // Repeats by hand what the planner should feed the engine: the same input with the equipment
    // exchanged. Equal inputs give equal results, so the figures are compared without a tolerance.
    DpsInput trial = plan.input;
    trial.equipment = {{DpsEquipmentSlot::weapon, plan.candidates[0].stats}};
    EXPECT_EQ(ranked[0].proposedDPS, DpsEngine::calculate(trial).dps);
    trial.equipment = plan.loadout;
    EXPECT_EQ(ranked[0].currentDPS, DpsEngine::calculate(trial).dps);
}

// Items alike in every stat the engine reads are calculated once and keep
// their own rows; the pack's first pass reuses the ranking as it was given.
TEST(GearUpgradePlanner, AlikeCandidatesAreCalculatedOnceAndTheRankingStaysTheSame) {
    PlannerCase plan;
    plan.loadout = {{DpsEquipmentSlot::weapon, plannerItem(1, DpsEquipmentSlot::weapon, 10, 4)}};
    // Against a base of 5.0 the values per million are 1.5 for item 70, 3 for 71, 1 for 72 and 2
    // for 73. Items 70 and 71 differ in id and price but not in stats. Item 73 has the same
    // bonuses in another slot and needs a calculation of its own.
    plan.candidates = {upgradeCandidate(plannerItem(70, DpsEquipmentSlot::head, 6), 2'000'000),
                       upgradeCandidate(plannerItem(71, DpsEquipmentSlot::head, 6), 1'000'000),
                       upgradeCandidate(plannerItem(72, DpsEquipmentSlot::head, 8), 4'000'000),
                       upgradeCandidate(plannerItem(73, DpsEquipmentSlot::legs, 6), 1'500'000)};
    int calls = 0;
    // Counts calls through a reference while returning the same figures as the plain function, so
    // a changed count never comes with a changed result.
    const GearUpgradePlanner::DpsOf counting = [&calls](const DpsInput& input) {
        ++calls;
        return strengthHalves(input);
    };
    const auto ranked = plan.rank(counting);
    EXPECT_EQ(calls, 4);  // the loadout, one of the two alike helmets, the better helmet, the legs
    EXPECT_EQ(rankedIDs(ranked), (std::vector<std::int64_t>{71, 73, 70, 72}));
    // The two alike helmets share one calculated gain but keep separate rows with their own price
    // and rank.
    EXPECT_EQ(ranked[0].deltaDPS, ranked[2].deltaDPS);

    const Arguments arguments{plan.loadout, plan.candidates, plan.input, plan.budget, plan.pinned};
    // The pack without a given ranking serves as the reference. It uses the uncounted function, so
    // it does not disturb the call count.
    const auto plain = GearUpgradePlanner::greedyMultiSlot(arguments, strengthHalves);
    calls = 0;
    // The ranking handed over was made from the same loadout, candidates and budget, so it can
    // stand in for the first pass. Steps, final loadout and figures must then match the reference.
    const auto reused = GearUpgradePlanner::greedyMultiSlot(arguments, counting, ranked);
    ASSERT_TRUE(plain && reused);
    EXPECT_EQ(reused->steps, plain->steps);
    EXPECT_EQ(reused->finalLoadout, plain->finalLoadout);
    EXPECT_EQ(reused->proposedDPS, plain->proposedDPS);
    // A bound and not an exact number: it leaves room for the later passes, but not for repeating
    // the four calls of the first pass on top of them.
    EXPECT_LT(calls, 4 + 2) << "the first pass costs no call";

    // A helmet alike the worn one cannot gain and costs no calculation.
    plan.loadout.emplace(DpsEquipmentSlot::head, plannerItem(69, DpsEquipmentSlot::head, 6));
    // Reset first, or the calls from the pack above would be counted too.
    calls = 0;
    const auto withHelmet = plan.rank(counting);
    EXPECT_EQ(calls, 3);  // the loadout, the better helmet, the legs
    // The base is now 8.0. Helmets 70 and 71 match the worn one and drop out, helmet 72 gains 1
    // for four million, and the legs still gain 3 for 1.5 million and lead.
    EXPECT_EQ(rankedIDs(withHelmet), (std::vector<std::int64_t>{73, 72}));
}

}  // namespace
}  // namespace orvane
