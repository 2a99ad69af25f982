/*
 * Checks the presenter behind a view that compares three equipment lanes against one target.
 * Seeding happens once, after the item stats are read: it picks the first target and fills empty
 * lanes from worn gear or a fallback weapon. Lanes A and C belong to the presenter, while lane B
 * is handed in by reference and outlives it, so changes to B show up in the caller's object.
 * Figures need a known target and a weapon in the lane, and differences are measured against lane
 * A.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsCompareMetrics.h"
#include "features/dps/DpsComparePresenter.h"
#include "support/DpsScreenFixtures.h"

namespace orvane {
namespace {

using namespace orvane::testing;
using CompareLane = DpsCompareLane;
using CompareLoadout = std::map<DpsEquipmentSlot, std::int64_t>;

// The model is filled with content before each test. Lane B lives in the fixture because the
// presenters write through to it, and some tests build two presenters around the same one.
class DpsComparePresenterTest : public ::testing::Test {
protected:
    DpsComparePresenterTest() { fillDpsScreenContent(model); }

    PreviewDpsCalculatorScreenModel model;
    DpsLaneState laneB;
};

TEST_F(DpsComparePresenterTest, FirstShowPicksTheFirstTargetAndLabelsIt) {
    DpsComparePresenter compare(model, laneB);
    // Before seeding the selected slug is empty, and the empty slug has a prompt as its label.
    EXPECT_EQ(compare.bossLabel(compare.selectedBossSlug()), "Select target");
    compare.seedIfNeeded();
    EXPECT_EQ(compare.selectedBossSlug(), "vorkath");
    EXPECT_EQ(compare.bossLabel("vorkath"), "Vorkath (Post-quest)");
    EXPECT_EQ(compare.bossLabel("zulrah"), "Zulrah");
    // A slug that is not in the list is shown as it stands.
    EXPECT_EQ(compare.bossLabel("gone"), "gone");
    // The leading empty entry stands for no target, so the list is one longer than the number of
    // targets.
    EXPECT_EQ(compare.targetOptions(), (std::vector<std::string>{"", "vorkath", "zulrah"}));
    for (const auto lane : allDpsCompareLanes) {
        EXPECT_TRUE(compare.metrics(lane)) << rawValue(lane);
    }
    compare.setSelectedBossSlug("gone");
    EXPECT_FALSE(compare.metrics(CompareLane::a));
}

TEST_F(DpsComparePresenterTest, SeedingFillsEmptyLanesFromWornGearElseTheFallbackWeapon) {
    struct Case {
        const char* name;
        std::vector<GearSnapshotItem> worn;
        bool strongWeaponExists;
        CompareLoadout expected;
    };
    // In the first case two weapons are worn, and 11802 replaces 4587 because it comes later, even
    // though its slot number is 9. Item 999 does not reach the loadout. In the second case the
    // worn head item is kept and the fallback 4151 fills the weapon slot that is still empty.
    const Case cases[] = {
        // Stats name the slot; the snapshot's slot number does not count.
        {"later weapon wins",
         {dpsScreenWorn(3, 4587), dpsScreenWorn(0, 999), dpsScreenWorn(9, 11802)},
         true,
         {{DpsEquipmentSlot::weapon, 11802}}},
        {"no weapon worn",
         {dpsScreenWorn(0, 10828)},
         true,
         {{DpsEquipmentSlot::head, 10828}, {DpsEquipmentSlot::weapon, 4151}}},
        {"no gear", {}, true, {{DpsEquipmentSlot::weapon, 4151}}},
        {"no weapon of slash 80", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewDpsCalculatorScreenModel content;
        fillDpsScreenContent(content);
        if (!c.strongWeaponExists) {
            // Replaces the whole item list. The better weapon has 79 and just misses the 80 needed
            // for the fallback, so the lanes stay empty.
            content.itemStats().set({dpsScreenItem(1277, "Bronze sword", DpsEquipmentSlot::weapon, 5, 4),
                                     dpsScreenItem(4587, "Dragon scimitar", DpsEquipmentSlot::weapon, 79, 4)});
        }
        content.latestGearItems().set(c.worn);
        DpsLaneState b;
        DpsComparePresenter compare(content, b);
        compare.seedIfNeeded();
        for (const auto lane : allDpsCompareLanes) {
            EXPECT_EQ(compare.lane(lane).loadout, c.expected) << rawValue(lane);
        }
        // The one case without a weapon is also the one without figures.
        EXPECT_EQ(compare.metrics(CompareLane::a).has_value(), !c.expected.empty());
    }
}

TEST_F(DpsComparePresenterTest, SeedsOnlyOnceAndNotFromListsThatArriveLater) {
    PreviewDpsCalculatorScreenModel empty;
    DpsComparePresenter compare(empty, laneB);
    // Seeding on empty lists still counts as done, so the content filled in afterwards is ignored
    // by the second call.
    compare.seedIfNeeded();
    fillDpsScreenContent(empty);
    empty.latestGearItems().set({dpsScreenWorn(3, 4151)});
    compare.seedIfNeeded();
    EXPECT_TRUE(compare.didSeed());
    EXPECT_EQ(compare.selectedBossSlug(), "");
    for (const auto lane : allDpsCompareLanes) {
        EXPECT_TRUE(compare.lane(lane).loadout.empty()) << rawValue(lane);
        EXPECT_FALSE(compare.metrics(lane)) << rawValue(lane);
    }
}

// The stats may be read only after the first show: seeding waits for them,
// then happens once.
TEST_F(DpsComparePresenterTest, SeedingWaitsUntilTheStatsAreRead) {
    // With the stats unread the first call must change nothing, not even the target, or the later
    // call would find the seeding used up.
    model.statsRead = false;
    DpsComparePresenter compare(model, laneB);
    compare.seedIfNeeded();
    EXPECT_FALSE(compare.didSeed());
    EXPECT_EQ(compare.selectedBossSlug(), "");
    model.statsRead = true;
    compare.seedIfNeeded();
    EXPECT_TRUE(compare.didSeed());
    EXPECT_EQ(compare.selectedBossSlug(), "vorkath");
    for (const auto lane : allDpsCompareLanes) {
        EXPECT_EQ(compare.lane(lane).loadout, (CompareLoadout{{DpsEquipmentSlot::weapon, 4151}})) << rawValue(lane);
    }
}

TEST_F(DpsComparePresenterTest, AHandedOverLaneBIsKeptWhileSeededLanesTakeTheSyncedLevels) {
    model.currentSnapshot().set(dpsScreenHiscores("h1", 90));
    // Seeds the calculator's own levels, which makes their source synced; the lanes below take 90
    // from there.
    ASSERT_TRUE(model.calculator().seedLevelsIfNeeded(model.currentSnapshot()()));
    // A loadout that is not empty marks the lane as handed over. Seeding then leaves all of it
    // alone, the strength level of 60 included.
    laneB.loadout = {{DpsEquipmentSlot::weapon, 4587}};
    laneB.strengthLevel = 60;
    const DpsLaneState handedOver = laneB;

    DpsComparePresenter compare(model, laneB);
    compare.seedIfNeeded();
    EXPECT_EQ(compare.lane(CompareLane::b), handedOver);
    // Checked on the caller's object as well, since the presenter works on this very lane.
    EXPECT_EQ(laneB, handedOver);
    for (const auto lane : {CompareLane::a, CompareLane::c}) {
        EXPECT_EQ(compare.lane(lane).loadout, (CompareLoadout{{DpsEquipmentSlot::weapon, 4151}}));
        EXPECT_EQ(compare.lane(lane).strengthLevel, 90);
        EXPECT_EQ(compare.lane(lane).attackLevel, 90);
    }

    // Typed levels are the player's: a later view leaves seeded lanes at the defaults.
    model.calculator().markLevelsManual();
    // A new empty lane is used because laneB is already filled and would be skipped.
    DpsLaneState freshB;
    DpsComparePresenter later(model, freshB);
    later.seedIfNeeded();
    EXPECT_EQ(later.lane(CompareLane::a).strengthLevel, DpsLaneState().strengthLevel);
}

TEST_F(DpsComparePresenterTest, SwapAndCopyReplaceWholeIndependentLanes) {
    model.latestGearItems().set({dpsScreenWorn(3, 4587)});
    DpsComparePresenter compare(model, laneB);
    compare.seedIfNeeded();
    // Works on a copy: changes reach the presenter only through setLane.
    DpsLaneState a = compare.lane(CompareLane::a);
    a.loadout[DpsEquipmentSlot::weapon] = 11802;
    // Gear, style and the slayer flag all differ from lane B, so a swap that moved only part of a
    // lane would be caught.
    a.style = DpsCombatStyle::crush;
    a.onSlayerTask = true;
    compare.setLane(CompareLane::a, a);
    const DpsLaneState b = compare.lane(CompareLane::b);

    compare.swapAB();
    EXPECT_EQ(compare.lane(CompareLane::a), b);
    // Swapping writes into the caller's lane B; a second swap must bring back both lanes exactly.
    EXPECT_EQ(laneB, a);
    compare.swapAB();
    EXPECT_EQ(compare.lane(CompareLane::a), a);
    EXPECT_EQ(compare.lane(CompareLane::b), b);

    compare.copy(CompareLane::a, CompareLane::b);
    EXPECT_EQ(laneB, a);
    // Editing B after the copy must not reach A. Clearing the loadout would show up there if the
    // two lanes shared one map.
    DpsLaneState edited = compare.lane(CompareLane::b);
    edited.attackLevel = 1;
    edited.loadout.clear();
    compare.setLane(CompareLane::b, edited);
    EXPECT_EQ(compare.lane(CompareLane::a), a);

    compare.copy(CompareLane::b, CompareLane::c);
    EXPECT_EQ(compare.lane(CompareLane::c), edited);
    compare.copy(CompareLane::a, CompareLane::c);
    EXPECT_EQ(compare.lane(CompareLane::c), a);
}

TEST_F(DpsComparePresenterTest, DeltasNeedLaneAFigures) {
    DpsComparePresenter compare(model, laneB);
    compare.seedIfNeeded();
    // Lane A has no difference against itself, so the answer is empty and not a row of zeros.
    EXPECT_FALSE(compare.deltaVersusA(CompareLane::a));
    ASSERT_TRUE(compare.deltaVersusA(CompareLane::b));
    EXPECT_EQ(*compare.deltaVersusA(CompareLane::b),
              DpsCompareMetrics::delta(*compare.metrics(CompareLane::a), *compare.metrics(CompareLane::b)));

    // A default lane has no weapon and therefore no figures. Lane B still has its own, but with
    // the base gone the differences of B and C are empty.
    DpsLaneState unarmed;
    compare.setLane(CompareLane::a, unarmed);
    EXPECT_FALSE(compare.metrics(CompareLane::a));
    EXPECT_TRUE(compare.metrics(CompareLane::b));
    EXPECT_FALSE(compare.deltaVersusA(CompareLane::b));
    EXPECT_FALSE(compare.deltaVersusA(CompareLane::c));
}

TEST_F(DpsComparePresenterTest, ANewViewStartsFreshAroundTheSameLaneB) {
    {
        // The inner block ends this presenter before the next one is built, so whatever lives on
        // must be in laneB.
        DpsComparePresenter first(model, laneB);
        first.seedIfNeeded();
        DpsLaneState a = first.lane(CompareLane::a);
        a.attackLevel = 40;
        first.setLane(CompareLane::a, a);
        first.copy(CompareLane::a, CompareLane::c);
        first.setSelectedBossSlug("zulrah");
        DpsLaneState b = laneB;
        b.magicLevel = 12;
        first.setLane(CompareLane::b, b);
    }
    const DpsLaneState keptB = laneB;
    DpsComparePresenter second(model, laneB);
    // Before seeding, the new lane A holds plain defaults; the attack level of 40 went with the
    // first presenter.
    EXPECT_EQ(second.lane(CompareLane::a), DpsLaneState());
    second.seedIfNeeded();
    EXPECT_EQ(second.selectedBossSlug(), "vorkath");
    EXPECT_EQ(second.focusedLane(), CompareLane::a);
    // 75 is the default level, so the 40 typed earlier came back neither in A nor in C, to which
    // it had been copied.
    EXPECT_EQ(second.lane(CompareLane::a).attackLevel, 75);
    EXPECT_EQ(second.lane(CompareLane::c).attackLevel, 75);
    // Lane B still has its gear from the first seeding, so the second one skips it and the magic
    // level of 12 survives.
    EXPECT_EQ(second.lane(CompareLane::b), keptB);
}

TEST(DpsComparePresenterLanes, LanesReadOnlyTheirLowerCaseLetters) {
    EXPECT_EQ(dpsCompareLaneFromRaw("b"), CompareLane::b);
    EXPECT_EQ(dpsCompareLaneFromRaw("B"), std::nullopt);
    EXPECT_EQ(dpsCompareLaneFromRaw("d"), std::nullopt);
}

}  // namespace
}  // namespace orvane
