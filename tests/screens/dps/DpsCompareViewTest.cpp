/*
 * Shows DpsCompareView at chosen widths and reads its lanes, figures and delta chips back through
 * object names. The fixture owns lane B and hands it to the view, which seeds and edits it in
 * place; the other lanes are read through the presenter. Lane A is the baseline that the chips on
 * the other lanes are measured against. Gear lists set before the view is first shown decide the
 * seeding, while later changes only rescore. The layout tests step across the two width limits,
 * 360 for one lane at a time and 1100 for lane C.
 */
#include "screens/dps/DpsCompareView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <vector>

#include "features/dps/DpsSinglePaneLogic.h"
#include "screens/dps/DpsDeltaChip.h"
#include "screens/dps/DpsLaneInputStack.h"
#include "screens/dps/DpsSegmentedPicker.h"
#include "screens/dps/DpsTargetPicker.h"
#include "screens/dps/GearSlotPickerControl.h"
#include "support/DpsScreenFixtures.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

using namespace orvane::testing;
using CompareLane = DpsCompareLane;

// A widget that is absent and one that is hidden both give false, so a negative check covers
// either way of leaving something out.
bool compareShown(const QWidget& root, const char* name) {
    const auto* widget = root.findChild<QWidget*>(QString::fromLatin1(name));
    return widget != nullptr && widget->isVisibleTo(&root);
}

QStringList compareChips(const QWidget& within) {
    QStringList chips;
    for (const auto* chip : within.findChildren<DpsDeltaChip*>()) {
        // A replaced chip loses its object name but stays in the tree until its deferred deletion
        // runs. Counting it would give too many chips after a rescore.
        if (!chip->objectName().isEmpty()) {
            chips << chip->accessibleName();
        }
    }
    return chips;
}

// The colour the chip's value is drawn in.
QColor chipValueColor(const DpsDeltaChip& chip) {
    return chip.findChild<QLabel*>(QStringLiteral("dps-delta-chip-value"))->palette().color(QPalette::WindowText);
}

// The token is resolved for the widget's own light or dark state, so the expected colour holds
// under either appearance.
QColor compareToken(const QWidget& widget, ColorToken token) {
    return OrvaneTheme::color(token, OrvaneTheme::isDark(&widget));
}

// The texts come in child order, so comparing the whole list also checks the order in which the
// labels were added.
QStringList compareLabels(const QWidget& within, const char* name) {
    QStringList texts;
    for (const auto* label : within.findChildren<QLabel*>(QString::fromLatin1(name))) {
        texts << label->text();
    }
    return texts;
}

class DpsCompareViewTest : public ::testing::Test {
protected:
    DpsCompareViewTest() { fillDpsScreenContent(model); }

    // The event pass delivers the resize and the layout work it causes. Reading geometry or
    // visibility before that could see the previous width.
    void showAt(DpsCompareView& view, int width) {
        view.resize(width, 900);
        view.show();
        QApplication::processEvents();
    }

    PreviewDpsCalculatorScreenModel model;
    // Passed to the view and changed by it, so a test can prepare lane B before the view is built
    // and read edits from here afterwards. It outlives the view, which is a local of the test
    // body.
    DpsLaneState laneB;
};

TEST_F(DpsCompareViewTest, FirstShowSeedsAndShowsTheTargetAndEveryLanesFigures) {
    // Set before the view is shown, because the first show seeds the lanes from it: worn weapon
    // 4587 turns up in lane B below.
    model.latestGearItems().set({dpsScreenWorn(3, 4587)});
    DpsCompareView view(model, laneB);
    showAt(view, 1280);
    EXPECT_EQ(view.findChild<DpsTargetPicker*>(QStringLiteral("dps-compare-target"))->currentLabel(),
              QStringLiteral("Vorkath (Post-quest)"));
    EXPECT_EQ(laneB.loadout.at(DpsEquipmentSlot::weapon), 4587);
    for (const auto lane : allDpsCompareLanes) {
        QWidget* column = view.laneColumn(lane);
        EXPECT_EQ(compareLabels(*column, "dps-compare-metric-label"),
                  (QStringList{"Max hit", "Accuracy", "DPS", "TTK"}));
        // Equal lanes: every chip reads zero.
        EXPECT_EQ(compareChips(*column).size(), lane == CompareLane::a ? 0 : 4);
    }
    // Each figure has its own precision: none for max hit, one decimal for accuracy and time to
    // kill, two for DPS. A zero difference carries no sign.
    EXPECT_EQ(compareChips(*view.laneColumn(CompareLane::b)),
              (QStringList{"Max 0", "Acc 0.0%", "DPS 0.00", "TTK 0.0s"}));
    for (const auto* chip : view.laneColumn(CompareLane::b)->findChildren<DpsDeltaChip*>()) {
        if (chip->objectName().isEmpty()) {
            continue;  // replaced, waiting for deletion
        }
        // No difference means no advantage either way, so the value keeps the neutral text colour
        // instead of moss or clay.
        EXPECT_EQ(chipValueColor(*chip), compareToken(*chip, ColorToken::textSecondary)) << chip->label().toStdString();
    }

    // A stronger weapon on lane B shows in its chips and leaves lane A alone.
    view.laneInputs(CompareLane::b)->slotPicker(DpsEquipmentSlot::weapon)->selectionChosen(11802);
    // Calling selectionChosen makes the choice without opening the picker. The new weapon is in
    // the fixture's lane at once, with no event pass in between.
    EXPECT_EQ(laneB.loadout.at(DpsEquipmentSlot::weapon), 11802);
    EXPECT_EQ(view.presenter().lane(CompareLane::a).loadout.at(DpsEquipmentSlot::weapon), 4587);
    const auto* maxChip =
        view.laneColumn(CompareLane::b)->findChild<DpsDeltaChip*>(QStringLiteral("dps-delta-chip-maxHit"));
    ASSERT_NE(maxChip, nullptr);
    // The sign tells who is better off: 1 when lane B beats lane A, -1 when it falls behind. It
    // picks the colour.
    EXPECT_EQ(maxChip->advantageSign(), 1);
    EXPECT_EQ(chipValueColor(*maxChip), compareToken(*maxChip, ColorToken::accentMoss));
    EXPECT_TRUE(maxChip->value().startsWith(QLatin1Char('+')));
    // Swapped, lane B is the weaker one and its chip turns clay.
    view.findChild<QAbstractButton*>(QStringLiteral("dps-compare-swap"))->click();
    // Looked up again because the swap rescores the lanes and may replace the chip, which would
    // leave the earlier pointer stale.
    const auto* lowerChip =
        view.laneColumn(CompareLane::b)->findChild<DpsDeltaChip*>(QStringLiteral("dps-delta-chip-maxHit"));
    ASSERT_NE(lowerChip, nullptr);
    EXPECT_EQ(lowerChip->advantageSign(), -1);
    EXPECT_EQ(chipValueColor(*lowerChip), compareToken(*lowerChip, ColorToken::accentClay));
    EXPECT_TRUE(lowerChip->value().startsWith(QLatin1Char('-')));
}

TEST_F(DpsCompareViewTest, NewListsAndCapturesRescoreButNeverReseed) {
    DpsCompareView view(model, laneB);
    showAt(view, 1280);
    const DpsLaneState seededA = view.presenter().lane(CompareLane::a);
    // Makes sure lane A scores to begin with; without that, the missing figures further down would
    // prove nothing.
    ASSERT_TRUE(view.presenter().metrics(CompareLane::a));

    model.gearSnapshots().set({dpsScreenGearSnapshot("g1")});
    // Worn weapon 11802 would end up in lane A if a new capture seeded the lanes again.
    model.latestGearItems().set({dpsScreenWorn(3, 11802)});
    QApplication::processEvents();
    EXPECT_EQ(view.presenter().lane(CompareLane::a), seededA);

    // The target leaves the pack: the dropdown keeps its slug and no lane scores.
    model.monsterStats().set({dpsScreenMonster("zulrah", "Zulrah")});
    QApplication::processEvents();
    EXPECT_EQ(view.findChild<DpsTargetPicker*>(QStringLiteral("dps-compare-target"))->currentLabel(),
              QStringLiteral("vorkath"));
    // Exactly one placeholder stands in lane B in place of its figures.
    EXPECT_EQ(compareLabels(*view.laneColumn(CompareLane::b), "dps-compare-no-metrics").size(), 1);
    // Losing the target costs the lanes their figures but not their loadouts or levels.
    EXPECT_EQ(view.presenter().lane(CompareLane::a), seededA);
}

// With the worn-gear strip's badges shown, the three lanes still share the
// width evenly and the last one ends inside the view.
TEST_F(DpsCompareViewTest, LanesDivideTheWidthWithTheWornGearBadgesShown) {
    model.gearSnapshots().set({dpsScreenGearSnapshot("g1")});
    model.latestGearItems().set({dpsScreenWorn(3, 4587)});
    // The calculator took the worn gear first, as its single screen does on showing.
    DpsLaneState single;
    std::string target;
    // The lane and the target slug are filled in by this call and are not read again. It has to
    // run before the view is built to keep the order described above.
    DpsSinglePaneLogic::applyDefaults(single, target, model);
    DpsCompareView view(model, laneB);
    // The narrower width, 1100, is the first that shows lane C, so it gives three lanes the least
    // room.
    for (const int width : {1100, 1600}) {
        showAt(view, width);
        ASSERT_TRUE(view.showsLaneC()) << width;
        // Guards the measurement: without the badge in place, the widths below would not test the
        // crowded strip.
        ASSERT_NE(view.laneColumn(CompareLane::a)->findChild<QWidget*>(QStringLiteral("dps-gear-freshness-badge")),
                  nullptr);
        std::vector<int> widths;
        for (const auto lane : allDpsCompareLanes) {
            QWidget* column = view.laneColumn(lane);
            widths.push_back(column->width());
            // The point at x = width lies one past the column's last pixel, so a column that ends
            // exactly at the view's edge still passes.
            EXPECT_LE(column->mapTo(&view, QPoint(column->width(), 0)).x(), view.width()) << rawValue(lane);
        }
        // Widths are whole pixels, and a division by three can leave a remainder of 1 or 2, so a
        // spread of up to 2 counts as even.
        EXPECT_LE(*std::max_element(widths.begin(), widths.end()) - *std::min_element(widths.begin(), widths.end()),
                  2)
            << width;
    }
}

TEST_F(DpsCompareViewTest, LaneCShowsFrom1100AndKeepsItsValuesWhileHidden) {
    DpsCompareView view(model, laneB);
    // 1100 is the first width with lane C and 1099 the last without it, so the one-pixel step
    // below pins the limit exactly.
    showAt(view, 1100);
    EXPECT_TRUE(view.showsLaneC());
    EXPECT_TRUE(compareShown(view, "dps-compare-lane-c"));
    EXPECT_TRUE(compareShown(view, "dps-compare-copy-a-c"));
    EXPECT_TRUE(compareShown(view, "dps-compare-copy-b-c"));
    view.laneInputs(CompareLane::c)->slotPicker(DpsEquipmentSlot::weapon)->selectionChosen(11802);

    view.resize(1099, 900);
    QApplication::processEvents();
    EXPECT_FALSE(compareShown(view, "dps-compare-lane-c"));
    EXPECT_FALSE(compareShown(view, "dps-compare-copy-a-c"));
    EXPECT_FALSE(compareShown(view, "dps-compare-copy-b-c"));
    EXPECT_TRUE(compareShown(view, "dps-compare-lane-b"));
    // Losing lane C is a separate step from the one-lane layout: at 1099 lanes A and B still stand
    // side by side.
    EXPECT_FALSE(compareShown(view, "dps-compare-collapsed"));

    // Swapping A and B while C is hidden must leave C alone.
    view.findChild<QAbstractButton*>(QStringLiteral("dps-compare-swap"))->click();
    view.resize(1100, 900);
    QApplication::processEvents();
    EXPECT_TRUE(compareShown(view, "dps-compare-lane-c"));
    // Weapon 11802 is checked in the presenter and in the input stack, so the two cannot drift
    // apart unnoticed while the column is hidden.
    EXPECT_EQ(view.presenter().lane(CompareLane::c).loadout.at(DpsEquipmentSlot::weapon), 11802);
    EXPECT_EQ(view.laneInputs(CompareLane::c)->lane().loadout.at(DpsEquipmentSlot::weapon), 11802);
}

TEST_F(DpsCompareViewTest, At360OneLaneAtATimeUnderTheSummary) {
    DpsCompareView view(model, laneB);
    // 360 is the widest collapsed layout; at 361 below, the lanes are side by side again.
    showAt(view, 360);
    // Lane B's inputs exist and take edits although its column is not the one on show.
    view.laneInputs(CompareLane::b)->slotPicker(DpsEquipmentSlot::weapon)->selectionChosen(11802);
    EXPECT_TRUE(view.isCollapsed());
    EXPECT_TRUE(compareShown(view, "dps-compare-sticky-delta"));
    auto* picker = view.findChild<DpsSegmentedPicker*>(QStringLiteral("dps-compare-lane-picker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisibleTo(&view));
    // Lane C is not on offer here, in keeping with its being hidden at any width under 1100.
    EXPECT_EQ(picker->segments(), (QStringList{"A", "B"}));
    EXPECT_TRUE(compareShown(view, "dps-compare-lane-a"));
    EXPECT_FALSE(compareShown(view, "dps-compare-lane-b"));
    EXPECT_FALSE(compareShown(view, "dps-compare-lane-c"));
    EXPECT_FALSE(compareShown(view, "dps-compare-copy-a-c"));
    // Lane A is the baseline and has no chips of its own. The summary carries the four differences
    // while lane B is out of sight.
    EXPECT_TRUE(compareChips(*view.laneColumn(CompareLane::a)).isEmpty());
    EXPECT_EQ(compareChips(*view.findChild<QWidget*>(QStringLiteral("dps-compare-sticky-delta"))).size(), 4);

    picker->segment(1)->click();
    EXPECT_FALSE(compareShown(view, "dps-compare-lane-a"));
    EXPECT_TRUE(compareShown(view, "dps-compare-lane-b"));
    EXPECT_EQ(compareChips(*view.laneColumn(CompareLane::b)).size(), 4);

    view.resize(361, 900);
    QApplication::processEvents();
    EXPECT_FALSE(view.isCollapsed());
    EXPECT_FALSE(compareShown(view, "dps-compare-sticky-delta"));
    // Side by side, both lanes show whichever segment was picked before.
    EXPECT_TRUE(compareShown(view, "dps-compare-lane-a"));
    EXPECT_TRUE(compareShown(view, "dps-compare-lane-b"));
    EXPECT_FALSE(compareShown(view, "dps-compare-lane-c"));
    // The focus outlives the layout change.
    view.resize(300, 900);
    QApplication::processEvents();
    // Segment 1 was picked at 360 and 361 had no use for it, yet at 300 lane B is the one on show.
    EXPECT_TRUE(compareShown(view, "dps-compare-lane-b"));
    EXPECT_FALSE(compareShown(view, "dps-compare-lane-a"));
}

TEST_F(DpsCompareViewTest, WithoutLaneAFiguresNoLaneShowsChips) {
    // No weapon reaches slash 80, so the empty lanes get none; lane B arrives armed.
    model.itemStats().set({dpsScreenItem(4587, "Dragon scimitar", DpsEquipmentSlot::weapon, 67, 4)});
    // Filled before the view is built, so the first show finds lane B with a weapon already in
    // hand.
    laneB.loadout = {{DpsEquipmentSlot::weapon, 4587}};
    DpsCompareView view(model, laneB);
    showAt(view, 360);
    EXPECT_EQ(compareLabels(*view.laneColumn(CompareLane::a), "dps-compare-no-metrics"),
              QStringList{"Pick a target and weapon to score this lane."});
    // Lane B has a weapon and a target, so it scores on its own and shows its four figures.
    EXPECT_EQ(compareLabels(*view.laneColumn(CompareLane::b), "dps-compare-metric-label").size(), 4);
    // A chip is a difference from lane A. As A has no figures, none appears in any column or in
    // the summary, which shows a prompt in its place.
    EXPECT_TRUE(compareChips(view).isEmpty());
    EXPECT_EQ(compareLabels(view, "dps-compare-summary-empty"),
              QStringList{"Enter loadouts on A and B to see deltas."});
}

// The lanes share the width they are given, two or three of them, however
// long their preset rows are: nothing sits past the page's right edge.
TEST_F(DpsCompareViewTest, TheLanesFitTheWidthWithoutScrollingSideways) {
    DpsCompareView view(model, laneB);
    // Two widths below the lane C limit and two from it upwards, so both the two-lane and the
    // three-lane split are measured.
    for (const int width : {1000, 1099, 1100, 1280}) {
        SCOPED_TRACE(width);
        showAt(view, width);
        auto* scroll = view.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        // A maximum of 0 means the content is no wider than the viewport, so there is nothing to
        // scroll to.
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        for (const auto lane : allDpsCompareLanes) {
            const QWidget* column = view.laneColumn(lane);
            // Lane C's column exists at 1000 and 1099 too, but it is hidden there, so its position
            // says nothing about the page.
            if (!column->isVisibleTo(&view)) {
                continue;
            }
            // Mapping to the viewport, not the view, measures against the area that is really
            // visible and leaves out any vertical scroll bar.
            const QRect shown(column->mapTo(scroll->viewport(), QPoint(0, 0)), column->size());
            EXPECT_LE(shown.right(), scroll->viewport()->width()) << rawValue(lane);
        }
    }
}

}  // namespace
}  // namespace orvane
