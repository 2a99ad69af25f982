/*
 * Checks that the tray and shell adapters show the application model's live state instead of
 * keeping their own. The tests change the model's observables and read the result back through the
 * adapter. The tray test covers filtering, the shell tests cover which accessories exist, the
 * shared wiki request and the late reading of combat stats. Most of them use the test host mode
 * and fill the lists by hand; the combat stats test needs a bundled pack and a full bootstrap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/UserDefaults.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppShellModel.h"
#include "model/shell/DevAppTrayModel.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

// Sets the id and the three properties that decide whether a routine is due; the other fields keep
// their defaults.
PlayerRoutine routine(std::string id, RoutineCadence cadence, bool archived, bool completeForRun) {
    PlayerRoutine value;
    value.id = std::move(id);
    value.cadence = cadence;
    value.isArchived = archived;
    value.isCompleteForRun = completeForRun;
    return value;
}

// Keeps the order of the input, so comparing the result checks order as well as membership. The
// auto parameter lets it take both routines and timers.
std::vector<std::string> ids(const auto& values) {
    std::vector<std::string> result;
    for (const auto& value : values) {
        result.push_back(value.id);
    }
    return result;
}

// The tray reads the model's own lists: only routines due in their current
// run and not archived, only timers not dismissed, and the tray switch.
TEST(DevAppTrayModel, OffersDueRoutinesAndTimersNotDismissed) {
    testing::DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    // Each rejected entry breaks one rule only: "daily-done" is complete, "weekly-archived" is
    // archived, and "manual" is open and unarchived but has no daily or weekly cadence. A filter
    // that loses one rule therefore lets exactly one extra id through.
    model->routines.set({routine("daily-open", RoutineCadence::daily, false, false),
                         routine("daily-done", RoutineCadence::daily, false, true),
                         routine("weekly-archived", RoutineCadence::weekly, true, false),
                         routine("manual", RoutineCadence::manual, false, false),
                         routine("weekly-open", RoutineCadence::weekly, false, false)});
    GrowTimer herbs;
    herbs.id = "herbs";
    GrowTimer trees;
    trees.id = "trees";
    trees.isDismissed = true;
    model->growTimers.set({herbs, trees});

    DevAppTrayModel tray(*model);
    EXPECT_EQ(ids(tray.dueRoutines()), (std::vector<std::string>{"daily-open", "weekly-open"}));
    EXPECT_EQ(ids(tray.activeGrowTimers()), (std::vector<std::string>{"herbs"}));

    // Set to false first because a fresh model starts with the switch on; a tray that ignored the
    // preference would fail here.
    model->preferences().isMenuBarExtraEnabled.set(false);
    EXPECT_FALSE(tray.isMenuBarExtraEnabled());
    model->preferences().isMenuBarExtraEnabled.set(true);
    EXPECT_TRUE(tray.isMenuBarExtraEnabled());
}

// The palette and the mini panel write preferences, so the shell offers them
// only with the preferences file; the tray and Settings always.
TEST(DevAppShellModel, OffersThePreferenceWritingAccessoriesOnlyWithPreferences) {
    testing::DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);

    DevAppShellModel withoutDefaults(*model);
    EXPECT_EQ(withoutDefaults.paletteModel(), nullptr);
    EXPECT_EQ(withoutDefaults.miniPanelModel(), nullptr);
    EXPECT_NE(withoutDefaults.trayModel(), nullptr);
    EXPECT_NE(withoutDefaults.settingsPageModel(), nullptr);

    // Declared before the shell that receives its address, so it is still alive when the shell is
    // destroyed.
    UserDefaults defaults;
    DevAppShellModel withDefaults(*model, &defaults);
    EXPECT_NE(withDefaults.paletteModel(), nullptr);
    EXPECT_NE(withDefaults.miniPanelModel(), nullptr);
}

// The window's wiki viewer follows the application model's own request.
TEST(DevAppShellModel, OffersTheModelsWikiPageRequest) {
    testing::DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    DevAppShellModel shell(*model);
    // An assertion that stops the test, because the pointer is dereferenced below.
    ASSERT_NE(shell.wikiPageRequest(), nullptr);
    EXPECT_NE(shell.wikiBrowserServices(), nullptr);
    EXPECT_FALSE(shell.wikiPageRequest()->get().has_value());
    // Set on the model after the shell was built, so seeing the title through the shell shows that
    // both use the same observable and not a copy taken at construction.
    model->wikiPageRequest.set(WikiPageRequest{"Rune", "https://oldschool.runescape.wiki/w/Rune"});
    EXPECT_EQ(shell.wikiPageRequest()->get()->title, "Rune");
}

// Start-up leaves the pack's combat stats unread; the DPS and skill tools
// screens get them by asking, whichever asks first, and see them published.
TEST(DevAppShellModel, TheCombatStatsArriveWhenAToolsScreenFirstAsks) {
    // Each order gets a fresh harness, pack and model. Stats read in the first pass would
    // otherwise already be there in the second, and the second screen's request would prove
    // nothing.
    for (const bool dpsAsksFirst : {true, false}) {
        SCOPED_TRACE(dpsAsksFirst ? "DPS calculator" : "skill tools");
        testing::DevAppModelHarness harness;
        testing::ContentPackFixture pack(R"(
            INSERT INTO item_stats (item_id, name, slot, prayer, unverified) VALUES (30, 'Helm', 'head', 3, 0);
            INSERT INTO monster_stats (slug, name, hitpoints, unverified) VALUES ('dummy', 'Dummy', 100, 0);
        )");
        harness.bundleGameDatabase(pack.file());
        auto model = harness.makeModel();
        harness.run(model->bootstrap());
        DevAppShellModel shell(*model);
        // Bootstrap has finished and the lists are still empty, so the rows seen later come from
        // the screen's request.
        EXPECT_TRUE(model->itemStats().empty());
        EXPECT_TRUE(model->monsterStats().empty());
        EXPECT_FALSE(shell.dpsCalculatorScreenModel()->combatStatsRead());

        // Refers to the observable itself, so every itemStats() call below reads its current
        // value.
        auto& itemStats =
            dpsAsksFirst ? shell.dpsCalculatorScreenModel()->itemStats() : shell.skillToolsModel()->itemStats();
        // Waits for the items only. The checks after it expect the monsters and the read flag to
        // have arrived by then too, whichever screen asked.
        ASSERT_TRUE(harness.drainUntil([&] { return !itemStats().empty(); }));
        EXPECT_EQ(itemStats()[0].itemID, 30);
        EXPECT_EQ(shell.dpsCalculatorScreenModel()->monsterStats()().size(), 1u);
        EXPECT_TRUE(shell.dpsCalculatorScreenModel()->combatStatsRead());
    }
}

}  // namespace
}  // namespace orvane
