/*
 * Drives the upgrade planner panel with an in-memory screen model: a lane goes in through
 * setLaneContext, ranked rows come out as widgets, and the apply buttons send an upgraded lane
 * back through a hand-off callback. The usual order is to fill the model, build the panel, show
 * it, push a lane and run the event loop before reading any widget. Widgets are looked up by
 * object name, so renaming one in the panel breaks these tests. Two tests reach the panel through
 * the calculator screens instead, and the ranking test steps the worker and home executors by hand
 * to control which answer arrives first.
 */
#include "screens/dps/UpgradePlannerPanel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

#include "features/dps/DpsSinglePaneLogic.h"
#include "foundation/ManualExecutor.h"
#include "screens/dps/DpsCalculatorSinglePane.h"
#include "screens/dps/DpsCalculatorView.h"
#include "screens/dps/DpsCompareView.h"
#include "support/DpsScreenFixtures.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

using namespace orvane::testing;

// The slug and the wiki address are both derived from the id, so 4151 gets the slug "slug-4151".
// The tests that mark the whip as owned rely on exactly that spelling.
GameItem plannerPanelItem(std::int64_t id, std::string name) {
    GameItem item;
    item.id = id;
    item.name = std::move(name);
    item.slug = "slug-" + std::to_string(id);
    item.wikiURL = "https://oldschool.runescape.wiki/w/Item_" + std::to_string(id);
    return item;
}

// The small pack plus three strength pieces in their own slots.
void fillPlannerContent(PreviewDpsCalculatorScreenModel& model) {
    // Must come first: the stats are read back below, extended and set again, so the shared
    // fixture's entries stay in the list.
    fillDpsScreenContent(model);
    auto stats = model.itemStats()();
    stats.push_back(dpsScreenItem(2001, "Fire cape", DpsEquipmentSlot::cape, 60));
    stats.push_back(dpsScreenItem(2002, "Berserker ring", DpsEquipmentSlot::ring, 60));
    stats.push_back(dpsScreenItem(2003, "Bandos chestplate", DpsEquipmentSlot::body, 60));
    model.itemStats().set(stats);
    // The ids have to match those of the stat entries: 2001 is the Fire cape in both lists. The
    // order matters too, because one test renames the cape through its index, 2.
    model.items().set({plannerPanelItem(1277, "Bronze sword"), plannerPanelItem(4151, "Abyssal whip"),
                       plannerPanelItem(2001, "Fire cape"), plannerPanelItem(2002, "Berserker ring"),
                       plannerPanelItem(2003, "Bandos chestplate")});
}

// The bronze sword against Vorkath, as the screen would hand it over.
void showBronzeLane(UpgradePlannerPanel& panel, PreviewDpsCalculatorScreenModel& model,
                    std::map<DpsEquipmentSlot, std::int64_t> loadout = {{DpsEquipmentSlot::weapon, 1277}}) {
    DpsLaneState lane;
    // The bronze sword is only the default. Callers may pass another loadout, such as 4151 for the
    // whip, while the target stays Vorkath.
    lane.loadout = std::move(loadout);
    // Looked up from the model as it stands now, so the model must be filled before a lane is
    // shown.
    const auto byID = DpsSinglePaneLogic::itemStatsByID(model.itemStats()());
    const auto monster = DpsSinglePaneLogic::selectedMonster("vorkath", model.monsterStats()());
    panel.setLaneContext(lane, lane.engineInput(monster, byID, model.spells()()), true,
                         DpsSinglePaneLogic::hasWeapon(lane, byID));
}

// Written by the hand-off callback through a reference. Declare it before the panel, so that it is
// destroyed after it. The counter lets a test tell one hand-off from several, since lane and
// message keep just the latest.
struct HandOffRecord {
    int calls = 0;
    DpsLaneState lane;
    std::string message;
};

std::unique_ptr<UpgradePlannerPanel> plannerPanel(PreviewDpsCalculatorScreenModel& model, HandOffRecord& record) {
    // The panel is given a function that returns the hand-off, not the hand-off itself, so the
    // callback can be fetched when it is needed. Both lambdas capture the same record by
    // reference.
    auto panel = std::make_unique<UpgradePlannerPanel>(model, [&record] {
        return DpsLaneBHandOff([&record](const DpsLaneState& lane, const std::string& message) {
            ++record.calls;
            record.lane = lane;
            record.message = message;
        });
    });
    panel->resize(900, 1200);
    return panel;
}

// Collects the texts of labels with this exact object name at any depth. Hidden labels count too,
// so an empty list means that no such label exists, not merely that none is seen.
QStringList plannerTexts(const QWidget& root, const QString& name) {
    QStringList texts;
    for (const auto* label : root.findChildren<QLabel*>(name)) {
        texts << label->text();
    }
    return texts;
}

bool plannerShowsText(const QWidget& root, const QString& text) {
    for (const auto* label : root.findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if root itself were shown. A label inside
        // a collapsed section therefore does not match, even when its text does.
        if (label->text() == text && label->isVisibleTo(&root)) {
            return true;
        }
    }
    return false;
}

// Gives null when no such button exists. The tests use that as the sign that an item has no row,
// so check the pointer before clicking.
QAbstractButton* plannerButton(const QWidget& root, const QString& name) {
    return root.findChild<QAbstractButton*>(name);
}

TEST(UpgradePlannerPanel, ApplyToLaneBHandsTheUpgradedLaneOver) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    // Ownership goes by slug, not by item id. This is what turns the whip's price line into the
    // "Owned" text checked at the end.
    model.ownedSlugs = std::set<std::string>{"slug-4151"};
    HandOffRecord record;
    auto panel = plannerPanel(model, record);
    panel->show();
    showBronzeLane(*panel, model, {{DpsEquipmentSlot::weapon, 1277}, {DpsEquipmentSlot::ammo, 5}});
    QApplication::processEvents();

    // The button's name ends in the candidate's item id, here 4151 for the whip, so finding it
    // also proves that the whip was ranked.
    auto* apply = plannerButton(*panel, QStringLiteral("upgradePlanner.applyLaneB.4151"));
    ASSERT_NE(apply, nullptr);
    apply->click();
    EXPECT_EQ(record.calls, 1);
    EXPECT_EQ(record.message, "Lane B: Abyssal whip (Weapon)");
    // Only the weapon slot may change: 1277 becomes 4151, while the ammo in the lane passes
    // through as it was.
    EXPECT_EQ(record.lane.loadout, (std::map<DpsEquipmentSlot, std::int64_t>{{DpsEquipmentSlot::weapon, 4151},
                                                                             {DpsEquipmentSlot::ammo, 5}}));
    EXPECT_TRUE(plannerTexts(*panel, QStringLiteral("upgradePlanner.priceLine"))
                    .contains(QStringLiteral("Owned \u00b7 0 GP acquisition")));
}

// Through the calculator tool itself: the planner's button reaches the root's
// hand-off, which opens Compare with the upgraded lane B under its banner.
TEST(UpgradePlannerPanel, ApplyToLaneBOpensCompareThroughTheCalculatorRoot) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    model.ownedSlugs = std::set<std::string>{"slug-4151"};
    DpsCalculatorView root(model);
    root.resize(1280, 2000);
    root.show();
    QApplication::processEvents();
    ASSERT_NE(root.singlePane(), nullptr);
    UpgradePlannerPanel* planner = root.singlePane()->upgradePlanner();
    ASSERT_NE(planner, nullptr);
    // The lane is put straight into the embedded planner, so the test does not depend on what the
    // screen has selected by itself.
    showBronzeLane(*planner, model);
    QApplication::processEvents();

    auto* apply = plannerButton(*planner, QStringLiteral("upgradePlanner.applyLaneB.4151"));
    ASSERT_NE(apply, nullptr);
    apply->click();
    QApplication::processEvents();
    // The same click must show in several places: the mode, the compare view, the stored banner
    // text, lane B's loadout and the banner label. Checking the state alone would miss a label
    // that was never made or stayed hidden.
    EXPECT_EQ(root.mode(), DpsCalculatorMode::compare);
    EXPECT_NE(root.compareView(), nullptr);
    EXPECT_EQ(root.laneBBanner(), std::optional<std::string>("Lane B: Abyssal whip (Weapon)"));
    EXPECT_EQ(root.laneB().loadout.at(DpsEquipmentSlot::weapon), 4151);
    auto* banner = root.findChild<QLabel*>(QStringLiteral("upgradePlanner.laneBBanner"));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisibleTo(&root));
    EXPECT_EQ(banner->text(), QStringLiteral("Lane B: Abyssal whip (Weapon)"));
}

TEST(UpgradePlannerPanel, ApplyPackHandsTheWholePackOver) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    model.ironman = true;
    HandOffRecord record;
    auto panel = plannerPanel(model, record);
    panel->show();
    // The whip worn: cape, ring and body each improve it.
    showBronzeLane(*panel, model, {{DpsEquipmentSlot::weapon, 4151}});
    QApplication::processEvents();

    // The pack is optional and is dereferenced further down, so the test has to stop here when
    // there is none.
    ASSERT_TRUE(panel->result().pack);
    auto* toggle = plannerButton(*panel, QStringLiteral("upgradePlanner.multiSlot"));
    ASSERT_NE(toggle, nullptr);
    // The pack's button counts as reachable only once this toggle has opened its section, hence
    // the visibility check before the click.
    toggle->click();
    auto* apply = plannerButton(*panel, QStringLiteral("upgradePlanner.applyPackLaneB"));
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(apply->isVisibleTo(panel.get()));
    apply->click();
    EXPECT_EQ(record.calls, 1);
    // The message is built from the actual number of steps, so three steps give "Lane B: 3-slot
    // greedy pack". Extra content in the shared fixture may lengthen the pack without breaking the
    // test, as long as cape, ring and body stay in it.
    const auto steps = panel->result().pack->steps.size();
    EXPECT_EQ(record.message, "Lane B: " + std::to_string(steps) + "-slot greedy pack");
    EXPECT_GE(steps, 3u);
    EXPECT_EQ(record.lane.loadout.at(DpsEquipmentSlot::cape), 2001);
    EXPECT_EQ(record.lane.loadout.at(DpsEquipmentSlot::ring), 2002);
    // In ironman mode the spend label is absent altogether; a hidden one would still be found and
    // fail this.
    EXPECT_TRUE(plannerTexts(*panel, QStringLiteral("upgradePlanner.packSpend")).isEmpty());
}

TEST(UpgradePlannerPanel, IronmanShowsAcquisitionModeWithoutLiveControls) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    model.ironman = true;
    // Any price request would throw. Together with the request count of zero below, this shows
    // that ironman mode never asks, rather than asking and hiding the failure.
    model.pricesAnswer = [](const std::vector<std::int64_t>&) -> PricesLookup { throw std::runtime_error("offline"); };
    HandOffRecord record;
    auto panel = plannerPanel(model, record);
    panel->show();
    showBronzeLane(*panel, model);
    QApplication::processEvents();

    EXPECT_TRUE(plannerShowsText(*panel, QStringLiteral("Acquisition mode")));
    // The refresh button and the budget row are still built in this mode and merely hidden, which
    // is why they are used without a null check. The price banner, in contrast, must not exist.
    EXPECT_FALSE(plannerButton(*panel, QStringLiteral("upgradePlanner.refresh"))->isVisibleTo(panel.get()));
    EXPECT_FALSE(panel->findChild<QWidget*>(QStringLiteral("upgradePlanner.budgetRow"))->isVisibleTo(panel.get()));
    EXPECT_EQ(panel->findChild<OrvaneWarningBanner*>(QStringLiteral("upgradePlanner.priceBanner")), nullptr);
    EXPECT_EQ(model.priceRequestCount, 0);
    EXPECT_TRUE(plannerTexts(*panel, QStringLiteral("upgradePlanner.priceLine"))
                    .contains(QStringLiteral("Acquisition source: open Abyssal whip in Orvane's item reference.")));
}

TEST(UpgradePlannerPanel, FailedRefreshWithCachedPricesShowsTheBanner) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    CachedPrice whip;
    whip.itemID = 4151;
    whip.high = 1'500'000;
    whip.fetchedAt = Instant(std::chrono::seconds(1'750'000'000));
    // The answer carries a price and an issue at once, as when old figures are at hand but the
    // service is down. The panel has to use the one and show the other.
    model.pricesAnswer = [whip](const std::vector<std::int64_t>&) {
        return PricesLookup{{{4151, whip}}, std::string("The prices service did not answer.")};
    };
    HandOffRecord record;
    auto panel = plannerPanel(model, record);
    panel->show();
    QApplication::processEvents();
    showBronzeLane(*panel, model);
    QApplication::processEvents();

    // Still a single request after both showing the panel and giving it a lane, so the new lane
    // did not ask for prices again.
    EXPECT_EQ(model.priceRequestCount, 1);
    EXPECT_FALSE(model.lastPriceForce);
    // The request covers the whole stat list, not just the worn items or the ranked ones, so its
    // length equals the number of stat entries.
    EXPECT_EQ(model.lastPriceRequest.size(), model.itemStats()().size());
    auto* banner = panel->findChild<OrvaneWarningBanner*>(QStringLiteral("upgradePlanner.priceBanner"));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(plannerShowsText(*banner, QStringLiteral("The prices service did not answer.")));
    EXPECT_EQ(panel->state().prices.size(), 1u);
    EXPECT_NE(plannerButton(*panel, QStringLiteral("upgradePlanner.applyLaneB.4151")), nullptr);
    EXPECT_NE(panel->findChild<QWidget*>(QStringLiteral("upgradePlanner.freshness")), nullptr);

    // A forced refresh that throws keeps the prices and shows its own failure.
    model.pricesAnswer = [](const std::vector<std::int64_t>&) -> PricesLookup { throw std::runtime_error("offline"); };
    plannerButton(*panel, QStringLiteral("upgradePlanner.refresh"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(model.lastPriceForce);
    // The one cached whip price must survive the exception, while the exception's own text,
    // "offline", replaces the service's earlier message.
    EXPECT_EQ(panel->state().prices.size(), 1u);
    EXPECT_EQ(panel->state().priceIssue, std::optional<std::string>("offline"));
    // The refreshing flag has to be cleared on the throwing path as well as on the normal one.
    EXPECT_FALSE(panel->state().isRefreshing);
}

TEST(UpgradePlannerPanel, WithoutItemStatsNoRefreshStarts) {
    // The model is left unfilled and no lane is given: with no item ids there is nothing to price,
    // and with no target the panel can show only its prompt.
    PreviewDpsCalculatorScreenModel model;
    HandOffRecord record;
    auto panel = plannerPanel(model, record);
    panel->show();
    QApplication::processEvents();
    EXPECT_EQ(model.priceRequestCount, 0);
    EXPECT_FALSE(panel->state().isRefreshing);
    EXPECT_TRUE(plannerTexts(*panel, QStringLiteral("upgradePlanner.prompt"))
                    .contains(QStringLiteral("Choose a target boss to rank upgrades.")));
}

TEST(UpgradePlannerPanel, PinningRemovesTheSlotsRowsAndUnpinningRestoresThem) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    model.ironman = true;
    HandOffRecord record;
    auto panel = plannerPanel(model, record);
    panel->show();
    // With the whip worn and the cape slot empty, the Fire cape, 2001, is a candidate, and its row
    // is what the pin will take away.
    showBronzeLane(*panel, model, {{DpsEquipmentSlot::weapon, 4151}});
    QApplication::processEvents();
    ASSERT_NE(plannerButton(*panel, QStringLiteral("upgradePlanner.applyLaneB.2001")), nullptr);

    auto* pin = plannerButton(*panel, QStringLiteral("upgradePlanner.pin.cape"));
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->accessibleName(), QStringLiteral("Pin Cape"));
    pin->click();
    QApplication::processEvents();
    // The same button pointer is used after the new ranking, so the pin controls have to outlive a
    // redraw of the rows; only the spoken name flips.
    EXPECT_EQ(pin->accessibleName(), QStringLiteral("Unpin Cape"));
    EXPECT_EQ(plannerButton(*panel, QStringLiteral("upgradePlanner.applyLaneB.2001")), nullptr);
    ASSERT_TRUE(panel->result().pack);
    // A pin must also hold for the pack, not just for the list of single upgrades.
    for (const auto& step : panel->result().pack->steps) {
        EXPECT_NE(step.slot, DpsEquipmentSlot::cape);
    }
    pin->click();
    QApplication::processEvents();
    EXPECT_NE(plannerButton(*panel, QStringLiteral("upgradePlanner.applyLaneB.2001")), nullptr);
}

TEST(UpgradePlannerPanel, ShowsFiveRowsWithDividersBetween) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    auto stats = model.itemStats()();
    // These four join cape, ring and body, which makes seven upgrades in seven different slots.
    // That is more than the five rows shown, so the cut is really tested.
    stats.push_back(dpsScreenItem(2004, "Amulet", DpsEquipmentSlot::amulet, 60));
    stats.push_back(dpsScreenItem(2005, "Legs", DpsEquipmentSlot::legs, 60));
    stats.push_back(dpsScreenItem(2006, "Gloves", DpsEquipmentSlot::gloves, 60));
    stats.push_back(dpsScreenItem(2007, "Boots", DpsEquipmentSlot::boots, 60));
    model.itemStats().set(stats);
    // Names come from outside: markup in one is shown as typed.
    auto items = model.items()();
    // Index 2 is the Fire cape, by the order in which fillPlannerContent sets the items.
    items[2].name = "<i>Fire</i> cape";
    model.items().set(items);
    model.ironman = true;
    HandOffRecord record;
    auto panel = plannerPanel(model, record);
    panel->show();
    showBronzeLane(*panel, model, {{DpsEquipmentSlot::weapon, 4151}});
    QApplication::processEvents();
    ASSERT_GE(panel->result().recommendations.size(), 7u);
    bool sawMarkupName = false;
    for (const auto* name : panel->findChildren<QLabel*>(QStringLiteral("upgradePlanner.name"))) {
        EXPECT_EQ(name->textFormat(), Qt::PlainText);
        sawMarkupName = sawMarkupName || name->text() == QStringLiteral("<i>Fire</i> cape");
    }
    // Without this the format check could pass while the name with markup sat below the cut and
    // was never drawn.
    EXPECT_TRUE(sawMarkupName);
    EXPECT_EQ(plannerTexts(*panel, QStringLiteral("upgradePlanner.rank")), (QStringList{"#1", "#2", "#3", "#4", "#5"}));
    // Dividers stand between rows and not after the last, so five rows have four.
    EXPECT_EQ(panel->findChildren<TodayDivider*>(QStringLiteral("upgradePlanner.divider")).size(), 4);
}

// Ranking on a worker: the shown result stays until the newest run is back,
// and an older run's answer is dropped.
TEST(UpgradePlannerPanel, OnlyTheNewestRankingIsShown) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    model.ironman = true;
    // Nothing queued on these runs until the test says so: the worker computes a ranking and home
    // delivers it to the panel. They must be run in that order, because home has nothing to
    // deliver before the worker is done.
    ManualExecutor worker;
    ManualExecutor home;
    model.worker = &worker;
    model.home = &home;
    HandOffRecord record;
    auto panel = plannerPanel(model, record);
    showBronzeLane(*panel, model, {{DpsEquipmentSlot::weapon, 4151}});
    EXPECT_TRUE(panel->isComputing());
    EXPECT_TRUE(panel->result().recommendations.empty());
    worker.runUntilIdle();
    home.runUntilIdle();
    EXPECT_FALSE(panel->isComputing());
    const auto whipResult = panel->result().recommendations;
    ASSERT_FALSE(whipResult.empty());

    // The same inputs again start nothing.
    const auto generation = panel->computeGeneration();
    showBronzeLane(*panel, model, {{DpsEquipmentSlot::weapon, 4151}});
    EXPECT_EQ(panel->computeGeneration(), generation);

    // Two runs are now queued, first for the bronze sword and then for the whip with the cape.
    // Until an answer is delivered, the earlier whip ranking has to stay on show.
    showBronzeLane(*panel, model, {{DpsEquipmentSlot::weapon, 1277}});
    showBronzeLane(*panel, model, {{DpsEquipmentSlot::weapon, 4151}, {DpsEquipmentSlot::cape, 2001}});
    EXPECT_EQ(panel->result().recommendations, whipResult);
    worker.runOne();  // the older run finishes first
    home.runUntilIdle();
    // The bronze sword's answer was delivered but belongs to an overtaken run, so it neither ends
    // the computing state nor replaces the rows.
    EXPECT_TRUE(panel->isComputing());
    EXPECT_EQ(panel->result().recommendations, whipResult);
    worker.runUntilIdle();
    home.runUntilIdle();
    EXPECT_FALSE(panel->isComputing());
    // The newest lane already wears the Fire cape, so a cape entry here would point to a ranking
    // made for another lane.
    for (const auto& entry : panel->result().recommendations) {
        EXPECT_NE(entry.slot, DpsEquipmentSlot::cape);
    }
}

// The calculator screen hosts the panel and lends it the root's hand-off,
// which the root sets after building the screen.
TEST(UpgradePlannerPanel, SinglePaneHostsThePlannerWithALateHandOff) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerContent(model);
    model.ironman = true;
    DpsCalculatorSinglePane pane(model);
    HandOffRecord record;
    // The hand-off arrives after construction. A pane that took it once in its constructor would
    // have nothing to call, and the click below would leave the count at zero.
    pane.setLaneBHandOff([&record](const DpsLaneState& lane, const std::string& message) {
        ++record.calls;
        record.lane = lane;
        record.message = message;
    });
    pane.resize(1000, 2400);
    pane.show();
    QApplication::processEvents();
    auto* planner = pane.upgradePlanner();
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(planner->parentWidget(), pane.plannerSlot());
    // No lane is pushed in this test, so the ranking has to come from the pane's own selection.
    ASSERT_FALSE(planner->result().recommendations.empty());
    // Taken as a copy, so the slot and id compared at the end do not depend on the planner's list
    // staying unchanged after the click.
    const auto first = planner->result().recommendations.front();
    auto* apply = plannerButton(*planner, QStringLiteral("upgradePlanner.applyLaneB.%1").arg(first.candidateItemID));
    ASSERT_NE(apply, nullptr);
    apply->click();
    EXPECT_EQ(record.calls, 1);
    EXPECT_EQ(record.lane.loadout.at(first.slot), first.candidateItemID);
}

}  // namespace
}  // namespace orvane
