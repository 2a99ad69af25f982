/*
 * Checks how one DPS pane fills its lane and target from the screen model, then keeps them in step
 * with new gear captures and hiscores. The fixture owns a model, a lane and a target slug: a test
 * puts data into the model, shows the pane, then edits or syncs. The calculator inside the model
 * remembers which snapshot was applied and whether gear or levels were changed by hand, so the
 * order of calls within a test matters. The last tests build the gear strip and the levels source
 * row directly, without a pane.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsGearSyncStripContent.h"
#include "features/dps/DpsLevelsSourceContent.h"
#include "features/dps/DpsSinglePaneLogic.h"
#include "kit/LocalizedFormatter.h"
#include "support/DpsScreenFixtures.h"

namespace orvane {
namespace {

using namespace orvane::testing;
namespace Pane = DpsSinglePaneLogic;

class DpsSinglePaneTest : public ::testing::Test {
protected:
    DpsSinglePaneTest() { fillDpsScreenContent(model); }

    // Replaces the snapshot list and the worn items together, because the id and time come from
    // one and the items from the other. A second capture in the same test passes a larger
    // secondsAfter so that it counts as newer.
    void capture(const std::string& id, std::vector<GearSnapshotItem> worn, std::int64_t secondsAfter = 0) {
        model.gearSnapshots().set({dpsScreenGearSnapshot(id, secondsAfter)});
        model.latestGearItems().set(std::move(worn));
    }
    void show() { Pane::applyDefaults(lane, slug, model); }

    PreviewDpsCalculatorScreenModel model;
    DpsLaneState lane;
    std::string slug;
};

TEST_F(DpsSinglePaneTest, FirstShowWithoutCapturesTakesTheFirstTargetAndFallbackWeapon) {
    show();
    EXPECT_EQ(slug, "vorkath");
    DpsLaneState expected;
    expected.loadout[DpsEquipmentSlot::weapon] = 4151;
    EXPECT_EQ(lane, expected);
    // Seeding counts as done even when nothing was captured; the absent snapshot id is what tells
    // this state from a lane filled by a capture.
    EXPECT_TRUE(model.calculator().didSeedGear());
    EXPECT_EQ(model.calculator().appliedGearSnapshotID(), std::nullopt);

    const auto evaluation = Pane::evaluate(lane, slug, model);
    ASSERT_TRUE(evaluation.output.has_value());
    // The label adds the variant in brackets when the monster has one, falls back to the slug
    // itself when the list does not hold it, and becomes a prompt when the slug is empty.
    EXPECT_EQ(Pane::bossLabel(slug, model.monsterStats()()), "Vorkath (Post-quest)");
    EXPECT_EQ(Pane::bossLabel("zulrah", model.monsterStats()()), "Zulrah");
    EXPECT_EQ(Pane::bossLabel("", model.monsterStats()()), "Select target");
    EXPECT_EQ(Pane::bossLabel("gone", model.monsterStats()()), "gone");
}

TEST_F(DpsSinglePaneTest, NoTargetOrNoWeaponGivesNoOutputAndTheFixedExclusions) {
    // The list is emptied before the first show, so there is no monster to choose as the default
    // and evaluate has no target to work against.
    model.monsterStats().set({});
    show();
    EXPECT_EQ(slug, "");
    EXPECT_FALSE(Pane::evaluate(lane, slug, model).output);
    // No result at all yields the four fixed lines, whereas a default DpsOutput is a result with
    // nothing listed as left out and yields the single all-modeled line.
    const auto lines = Pane::exclusionLines(std::nullopt);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "\u2022 Scythe, Fang, and Blowpipe special attacks");
    EXPECT_EQ(Pane::exclusionLines(DpsOutput{}),
              (std::vector<std::string>{"All core outputs for this loadout are modeled."}));
}

TEST_F(DpsSinglePaneTest, FirstShowWithACaptureLoadsTheWornGear) {
    // Four entries leave two in the lane. Id 0 is dropped without being counted as missing, while
    // 999 has no stats, so it stays out of the loadout but is counted and named in the message.
    capture("g1", {dpsScreenWorn(0, 10828), dpsScreenWorn(3, 11802), dpsScreenWorn(5, 0), dpsScreenWorn(9, 999)});
    show();
    EXPECT_EQ(lane.loadout, (std::map<DpsEquipmentSlot, std::int64_t>{{DpsEquipmentSlot::head, 10828},
                                                                      {DpsEquipmentSlot::weapon, 11802}}));
    auto& calculator = model.calculator();
    EXPECT_EQ(calculator.appliedGearSnapshotID(), "g1");
    EXPECT_FALSE(calculator.offersGearReload());
    EXPECT_FALSE(calculator.userDidEditLoadout());
    EXPECT_EQ(
        calculator.missingStatsMessage(DpsGearSyncStripContent::catalogNames(model.items()(), model.itemStats()(),
                                                                           calculator.missingStatsItemIDs())),
        "1 worn items have no stats yet: Item 999");
}

// The worn-gear title holds only while the lane is the worn gear; edited, the
// lane reads manual and the line says worn gear is there to load.
TEST_F(DpsSinglePaneTest, TheWornGearTitleFollowsTheLane) {
    capture("g1", {dpsScreenWorn(3, 11802)});
    show();
    const LocalizedFormatter formatter;
    // Holds the lane by reference and rebuilds the strip on each call, so the second call sees the
    // edit. describeLane comes after build because it adjusts the content that build returned.
    const auto stripFor = [&] {
        auto content = DpsGearSyncStripContent::build(model.calculator(), model.items()(), model.itemStats()(),
                                                      model.latestGearItems()(), formatter);
        content.describeLane(DpsGearSyncStripContent::laneHoldsWornGear(lane.loadout, model.latestGearItems()(),
                                                                        model.itemStatsByID()));
        return content;
    };
    EXPECT_EQ(stripFor().title, "Loadout: your worn gear");
    // The lane changes without markLoadoutEdited, so the title turns manual purely because the
    // lane no longer matches the worn items.
    lane.loadout[DpsEquipmentSlot::weapon] = 4587;
    const auto edited = stripFor();
    EXPECT_EQ(edited.title, "Loadout: manual");
    EXPECT_TRUE(edited.captureLine.starts_with("worn gear captured ")) << edited.captureLine;
}

TEST_F(DpsSinglePaneTest, NewCapturesFollowTheEditFlag) {
    capture("g1", {dpsScreenWorn(3, 11802)});
    show();
    lane.loadout[DpsEquipmentSlot::weapon] = 4587;
    // The lane value alone would not hold off a sync; this flag is what makes syncLiveGear keep
    // 4587 when the next capture arrives.
    model.calculator().markLoadoutEdited();

    capture("g2", {dpsScreenWorn(3, 4151)}, 60);
    // The refused sync still lets the calculator learn that g2 is the latest snapshot, and that is
    // how the reload offer appears.
    EXPECT_FALSE(Pane::syncLiveGear(lane, model));
    EXPECT_EQ(lane.loadout.at(DpsEquipmentSlot::weapon), 4587);
    EXPECT_TRUE(model.calculator().offersGearReload());
    EXPECT_EQ(model.calculator().latestGearSnapshotID(), "g2");

    // An explicit load overrides the hand edit and also lifts its hold: the g3 capture below is
    // taken up with no further call.
    Pane::loadCurrentGear(lane, model);
    EXPECT_EQ(lane.loadout.at(DpsEquipmentSlot::weapon), 4151);
    EXPECT_EQ(model.calculator().statusMessage(), "Loaded current worn gear.");
    EXPECT_EQ(model.calculator().gearSource(), FactSource::synced);

    capture("g3", {dpsScreenWorn(3, 11802)}, 120);
    EXPECT_TRUE(Pane::syncLiveGear(lane, model));
    EXPECT_EQ(lane.loadout.at(DpsEquipmentSlot::weapon), 11802);
}

TEST_F(DpsSinglePaneTest, HiscoresUpdateLevelsUnlessTyped) {
    model.currentSnapshot().set(dpsScreenHiscores("h1", 80));
    show();
    EXPECT_EQ(lane.attackLevel, 80);
    EXPECT_EQ(lane.prayerLevel, 80);

    model.currentSnapshot().set(dpsScreenHiscores("h2", 85));
    EXPECT_TRUE(Pane::syncLiveLevels(lane, model));
    EXPECT_EQ(lane.strengthLevel, 85);

    // From here the levels count as typed, so the lane stays at 85 although the next hiscores say
    // 90.
    model.calculator().markLevelsManual();
    model.currentSnapshot().set(dpsScreenHiscores("h3", 90));
    EXPECT_FALSE(Pane::syncLiveLevels(lane, model));
    EXPECT_EQ(lane.strengthLevel, 85);
}

TEST_F(DpsSinglePaneTest, AScreenMadeAfterSeedingShowsTheSyncedGearAndLevels) {
    capture("g1", {dpsScreenWorn(0, 10828), dpsScreenWorn(3, 11802)});
    model.currentSnapshot().set(dpsScreenHiscores("h1", 88));
    show();
    const DpsLaneState seeded = lane;

    // The calculator has already seeded once, so this empty lane tests that applyDefaults refills
    // gear and levels from the synced state instead of skipping them.
    DpsLaneState again;
    std::string againSlug;
    Pane::applyDefaults(again, againSlug, model);
    EXPECT_EQ(again, seeded);

    // After a hand edit the next screen starts from defaults under "Manual".
    model.calculator().markLoadoutEdited();
    model.calculator().markLevelsManual();
    DpsLaneState manual;
    Pane::applyDefaults(manual, againSlug, model);
    // Only the fallback weapon and default levels remain: neither the captured items 10828 and
    // 11802 nor the hiscore level 88 reach the new lane.
    DpsLaneState expected;
    expected.loadout[DpsEquipmentSlot::weapon] = 4151;
    EXPECT_EQ(manual, expected);
}

TEST_F(DpsSinglePaneTest, LiveWatchSeesOnlyRealChanges) {
    capture("g1", {dpsScreenWorn(3, 11802)});
    Pane::LiveWatch watch;
    // Takes the present captures as the baseline, so the check straight after it reports no
    // change.
    watch.prime(model);
    EXPECT_FALSE(watch.gearChanged(model));
    // The worn items change here while the snapshot list stays, and two lines on the list changes
    // while the items stay; either alone counts as a gear change.
    model.latestGearItems().set({dpsScreenWorn(3, 4151)});
    EXPECT_TRUE(watch.gearChanged(model));
    model.gearSnapshots().set({});
    EXPECT_TRUE(watch.gearChanged(model));
    EXPECT_FALSE(watch.hiscoresChanged(model));
    model.currentSnapshot().set(dpsScreenHiscores("h1", 80));
    EXPECT_TRUE(watch.hiscoresChanged(model));
}

TEST(DpsGearSyncStripTest, TextsAndBadgesFollowTheCalculator) {
    PreviewDpsCalculatorScreenModel model;
    fillDpsScreenContent(model);
    // Locale and time zone are pinned so that the capture time below, 15 hours after the epoch,
    // reads as 3:00 on any machine.
    const LocalizedFormatter formatter(std::string("en_US"), std::string("UTC"));
    auto content = DpsGearSyncStripContent::build(model.calculator(), {}, {}, {}, formatter);
    EXPECT_EQ(content.title, "Loadout: manual");
    EXPECT_EQ(content.captureLine, "No worn-gear snapshot yet");
    EXPECT_FALSE(content.sourceBadge || content.freshnessTimestamp || content.showsReloadChip);
    EXPECT_FALSE(content.loadEnabled);

    const std::vector<GearSnapshotItem> worn{dpsScreenWorn(3, 4151)};
    model.calculator().loadCurrentGear("g1", Instant(std::chrono::hours(15)), worn,
                                       DpsSinglePaneLogic::itemStatsByID(model.itemStats()()));
    content = DpsGearSyncStripContent::build(model.calculator(), {}, model.itemStats()(), worn, formatter);
    EXPECT_EQ(content.title, "Loadout: your worn gear");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the time text open.
    EXPECT_EQ(content.captureLine.rfind("captured 3:00", 0), 0u) << content.captureLine;
    EXPECT_EQ(content.sourceBadge, FactSource::synced);
    EXPECT_TRUE(content.freshnessTimestamp && content.loadEnabled);
    EXPECT_EQ(content.missingStats, std::nullopt);

    model.calculator().markLoadoutEdited();
    // The flag moves the badge to manual, but the title stays: describeLane is not called here, so
    // nothing has compared a lane with the worn items.
    content = DpsGearSyncStripContent::build(model.calculator(), {}, model.itemStats()(), worn, formatter);
    EXPECT_EQ(content.sourceBadge, FactSource::manual);
    EXPECT_EQ(content.title, "Loadout: your worn gear");
}

TEST(DpsGearSyncStripTest, LevelsSourceRows) {
    const Instant fetched(std::chrono::hours(1));
    using Row = DpsLevelsSourceContent;
    // Of the sources tried, only synced keeps the fetch time. Manual and public data drop it, and
    // unknown loses its badge as well.
    EXPECT_EQ(Row::build(FactSource::synced, fetched), (Row{FactSource::synced, fetched}));
    EXPECT_EQ(Row::build(FactSource::synced, std::nullopt), (Row{FactSource::synced, std::nullopt}));
    EXPECT_EQ(Row::build(FactSource::manual, fetched), (Row{FactSource::manual, std::nullopt}));
    EXPECT_EQ(Row::build(FactSource::publicData, fetched), (Row{FactSource::publicData, std::nullopt}));
    EXPECT_EQ(Row::build(FactSource::unknown, fetched), (Row{std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace orvane
