/*
 * Drives DpsCalculatorView with real widgets over a preview model and checks what survives a
 * change of mode. A lane and a message go in through the single pane's hand-off callback; the view
 * then switches to compare, keeps the lane as lane B and shows the message in a banner. The tests
 * leave and re-enter each mode and read the state back through the view, its presenter and widgets
 * found by object name. The last test hosts the view in ToolsTabView, where leaving the tool and
 * coming back starts it from default state.
 */
#include "screens/dps/DpsCalculatorView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"
#include "screens/dps/DpsCalculatorSinglePane.h"
#include "screens/dps/DpsCompareView.h"
#include "screens/dps/DpsLaneInputStack.h"
#include "screens/dps/DpsSegmentedPicker.h"
#include "screens/tools/ToolsTabView.h"
#include "support/DpsScreenFixtures.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

using namespace orvane::testing;

DpsSegmentedPicker* modeControl(const QWidget& root) {
    return root.findChild<DpsSegmentedPicker*>(QStringLiteral("dps-calculator-mode"));
}

// Segment 0 is Calculator and segment 1 is Compare, the order the first test pins down. The click
// takes the same path as a player's, and the event pass lets queued work finish before the caller
// reads the view.
void chooseMode(const QWidget& root, DpsCalculatorMode mode) {
    modeControl(root)->segment(mode == DpsCalculatorMode::compare ? 1 : 0)->click();
    QApplication::processEvents();
}

QLabel* laneBBanner(const QWidget& root) {
    return root.findChild<QLabel*>(QStringLiteral("upgradePlanner.laneBBanner"));
}

// isVisibleTo ignores whether root itself is on screen, so this reports the banner's own hidden
// state. The label has to exist even while no banner is shown, as it is dereferenced here.
bool bannerShown(const QWidget& root) { return laneBBanner(root)->isVisibleTo(&root); }

// Weapon 11802 differs from the 4151 that the calculator's own lane holds, so a mix-up of the two
// lanes shows in the checks.
DpsLaneState upgradedLane() {
    DpsLaneState lane;
    lane.loadout = {{DpsEquipmentSlot::weapon, 11802}, {DpsEquipmentSlot::head, 10828}};
    lane.strengthLevel = 88;
    return lane;
}

class DpsCalculatorViewTest : public ::testing::Test {
protected:
    DpsCalculatorViewTest() { fillDpsScreenContent(model); }

    PreviewDpsCalculatorScreenModel model;
};

TEST_F(DpsCalculatorViewTest, StartsInCalculatorWithTheModeControl) {
    DpsCalculatorView view(model);
    view.resize(1280, 800);
    view.show();
    auto* control = modeControl(view);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->segments(), (QStringList{"Calculator", "Compare"}));
    EXPECT_LE(control->maximumWidth(), 320);
    EXPECT_TRUE(control->segment(0)->isChecked());
    EXPECT_EQ(view.mode(), DpsCalculatorMode::calculator);
    ASSERT_NE(view.singlePane(), nullptr);
    // The compare view does not exist until compare mode is entered, so code that asks for it has
    // to allow for null.
    EXPECT_EQ(view.compareView(), nullptr);
    EXPECT_TRUE(static_cast<bool>(view.singlePane()->laneBHandOff()));
    EXPECT_FALSE(bannerShown(view));
}

TEST_F(DpsCalculatorViewTest, HandOffShowsLaneBAndTheBannerUntilCalculatorIsChosen) {
    DpsCalculatorView view(model);
    view.resize(1280, 800);
    view.show();
    // The tags are there on purpose: text() returns the same string for rich and plain labels, so
    // the text format is checked as well to prove they are shown as written.
    const QString message = QStringLiteral("Applied <b>Armadyl godsword</b> to lane B");
    view.singlePane()->laneBHandOff()(upgradedLane(), message.toStdString());

    EXPECT_EQ(view.mode(), DpsCalculatorMode::compare);
    EXPECT_TRUE(modeControl(view)->segment(1)->isChecked());
    ASSERT_NE(view.compareView(), nullptr);
    EXPECT_EQ(view.compareView()->presenter().lane(DpsCompareLane::b), upgradedLane());
    EXPECT_TRUE(bannerShown(view));
    EXPECT_EQ(laneBBanner(view)->text(), message);
    EXPECT_EQ(laneBBanner(view)->textFormat(), Qt::PlainText);

    chooseMode(view, DpsCalculatorMode::calculator);
    EXPECT_FALSE(bannerShown(view));
    ASSERT_NE(view.singlePane(), nullptr);
    // The hand-off touches lane B alone. The single pane comes back with its own weapon and boss,
    // not the 11802 that was handed over.
    EXPECT_EQ(view.singlePane()->lane().loadout.at(DpsEquipmentSlot::weapon), 4151);
    EXPECT_EQ(view.singlePane()->selectedBossSlug(), "vorkath");

    chooseMode(view, DpsCalculatorMode::compare);
    // The message is kept while calculator mode hides the banner, so returning by hand brings it
    // back unchanged.
    EXPECT_TRUE(bannerShown(view));
    EXPECT_EQ(laneBBanner(view)->text(), message);
    EXPECT_EQ(view.compareView()->presenter().lane(DpsCompareLane::b), upgradedLane());

    // A later hand-off replaces both.
    chooseMode(view, DpsCalculatorMode::calculator);
    DpsLaneState other;
    other.loadout = {{DpsEquipmentSlot::weapon, 4587}};
    view.singlePane()->laneBHandOff()(other, "Applied pack to lane B");
    // The new lane has no head slot, so equality would fail if the earlier head item 10828 had
    // been merged in instead of dropped.
    EXPECT_EQ(view.laneB(), other);
    EXPECT_EQ(laneBBanner(view)->text(), QStringLiteral("Applied pack to lane B"));
}

TEST_F(DpsCalculatorViewTest, LaneBEditedInCompareSurvivesSwitchesAndNoBannerByHand) {
    DpsCalculatorView view(model);
    view.resize(1280, 800);
    view.show();
    chooseMode(view, DpsCalculatorMode::compare);
    EXPECT_FALSE(bannerShown(view));
    ASSERT_NE(view.compareView(), nullptr);

    // The search starts from lane B's own inputs because the other lanes' input stacks use the
    // same object names.
    auto* magic =
        view.compareView()->laneInputs(DpsCompareLane::b)->findChild<QLineEdit*>(QStringLiteral("dps-level-magic"));
    ASSERT_NE(magic, nullptr);
    magic->setFocus();
    // With the old level selected, the typed digits replace it; otherwise they would be added to
    // what is there.
    magic->selectAll();
    QTest::keyClicks(magic, QStringLiteral("42"));
    // The edit reaches the view's lane B as the keys arrive, with no Enter or loss of focus
    // needed.
    EXPECT_EQ(view.laneB().magicLevel, 42);
    const DpsLaneState edited = view.laneB();
    const auto laneA = view.compareView()->presenter().lane(DpsCompareLane::a);

    // Several rounds catch a lane that is reseeded or altered on a later switch, not just on the
    // first.
    for (int round = 0; round < 3; ++round) {
        chooseMode(view, DpsCalculatorMode::calculator);
        chooseMode(view, DpsCalculatorMode::compare);
        EXPECT_EQ(view.compareView()->presenter().lane(DpsCompareLane::b), edited);
        EXPECT_FALSE(bannerShown(view));
    }
    EXPECT_EQ(view.compareView()->presenter().lane(DpsCompareLane::a), laneA);
}

TEST_F(DpsCalculatorViewTest, TheToolsTabMakesTheToolAfreshInCalculatorMode) {
    UserDefaults defaults;
    ToolsSectionChoice::choose(defaults, ToolsSection::dpsCalculator);
    // The factory captures the fixture to reach its model, which outlives the local tab view and
    // the tools made in it.
    ToolsTabView tabs(defaults, [this](ToolsSection section, QWidget* parent) -> QWidget* {
        if (section == ToolsSection::dpsCalculator) {
            return new DpsCalculatorView(model, parent);
        }
        return new QLabel(QStringLiteral("other"), parent);
    });
    tabs.resize(1280, 800);
    tabs.show();
    auto* tool = qobject_cast<DpsCalculatorView*>(tabs.toolScreen());
    ASSERT_NE(tool, nullptr);
    tool->singlePane()->laneBHandOff()(upgradedLane(), "Applied to lane B");
    ASSERT_EQ(tool->mode(), DpsCalculatorMode::compare);

    ToolsSectionChoice::choose(defaults, ToolsSection::bankValue);
    ToolsSectionChoice::choose(defaults, ToolsSection::dpsCalculator);
    QApplication::processEvents();
    // The pointer is fetched again because the earlier tool belongs to a section that has since
    // been left and must not be used any more.
    tool = qobject_cast<DpsCalculatorView*>(tabs.toolScreen());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->mode(), DpsCalculatorMode::calculator);
    EXPECT_EQ(tool->laneB(), DpsLaneState());
    // The member call reads the view's own banner state, while the helper on the next line checks
    // the label widget. Both have to be clear.
    EXPECT_FALSE(tool->laneBBanner());
    EXPECT_FALSE(bannerShown(*tool));
    EXPECT_NE(tool->singlePane(), nullptr);
}

}  // namespace
}  // namespace orvane
