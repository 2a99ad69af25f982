/*
 * Exercises the stack of controls that edits one lane. A lane goes in through setLane and is read
 * back with lane(), while the laneEdited signal reports changes the stack makes itself. The item
 * list holds two weapons with one attack type each, so a lane whose style does not fit has to be
 * brought into line. The remaining tests cover the spell control, the level fields and the boost
 * chips, which also read or write the shared calculator model.
 */
#include "screens/dps/DpsLaneInputStack.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "support/DpsScreenFixtures.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

using namespace orvane::testing;

// Fills a menu as the dropdown would and triggers one entry, so no popup has to open. The index
// counts menu entries from 0 and must be in range.
void chooseInDropdown(OrvaneDropdown* dropdown, int index) {
    QMenu menu;
    dropdown->populateMenu(menu);
    menu.actions().at(index)->trigger();
}

class DpsLaneInputsViewTest : public ::testing::Test {
protected:
    DpsLaneInputsViewTest() {
        // The maul offers crush alone and the dagger stab alone, so a slash lane fits neither. The
        // order of the maul's styles matters: Pound comes first and is the one a resync picks.
        auto crushOnly = dpsScreenItem(4153, "Granite maul", DpsEquipmentSlot::weapon, 0, 7);
        crushOnly.attackStylesJSON = R"([{"name":"Pound","type":"Crush","stance":"Accurate"},)"
                                     R"({"name":"Pummel","type":"Crush","stance":"Aggressive"}])";
        auto stabOnly = dpsScreenItem(1215, "Dragon dagger", DpsEquipmentSlot::weapon, 0, 4);
        stabOnly.attackStylesJSON = R"([{"name":"Lunge","type":"Stab","stance":"Controlled"}])";
        model.itemStats().set({crushOnly, stabOnly});
    }

    PreviewDpsCalculatorScreenModel model;
};

TEST_F(DpsLaneInputsViewTest, WithoutPresetsCombatSetupComesFirst) {
    DpsLaneInputStack stack(model, false, 2);
    EXPECT_EQ(stack.findChild<QWidget*>(QStringLiteral("dps-gear-sync-strip")), nullptr);
    EXPECT_EQ(stack.presetsSlot(), nullptr);
    // Checks the position in the layout, since finding the widget by name would pass wherever it
    // stood.
    EXPECT_EQ(stack.layout()->itemAt(0)->widget()->objectName(), QStringLiteral("dps-combat-setup"));
    auto* stance = stack.findChild<OrvaneDropdown*>(QStringLiteral("dps-stance"));
    ASSERT_NE(stance, nullptr);
    EXPECT_EQ(stance->options().size(), 8);
    EXPECT_EQ(stance->options().last(), QStringLiteral("Defensive_Autocast"));
}

// A first display keeps a style the weapon offers; one it does not offer
// (slash with a crush-only maul) becomes the weapon's own, as a weapon change does.
TEST_F(DpsLaneInputsViewTest, AWeaponChangeOrAStyleTheWeaponLacksResyncsOnce) {
    DpsLaneInputStack shown(model, false, 1);
    // The spy is attached before setLane so that a signal sent during that call is counted.
    QSignalSpy shownEdits(&shown, &DpsLaneInputStack::laneEdited);
    DpsLaneState matching;
    matching.loadout[DpsEquipmentSlot::weapon] = 4153;
    matching.style = DpsCombatStyle::crush;
    // Aggressive belongs to Pummel, the maul's second style. Had the stack resynced regardless, it
    // would have fallen back to Pound.
    matching.stance = DpsStance::aggressive;
    shown.setLane(matching);
    EXPECT_EQ(shown.lane().stance, DpsStance::aggressive);
    EXPECT_EQ(shownEdits.count(), 0);
    EXPECT_EQ(shown.findChild<OrvaneDropdown*>(QStringLiteral("dps-attack-style"))->selection(),
              QStringLiteral("Pummel"));

    DpsLaneInputStack stack(model, false, 1);
    QSignalSpy edits(&stack, &DpsLaneInputStack::laneEdited);
    DpsLaneState lane;
    lane.loadout[DpsEquipmentSlot::weapon] = 4153;
    stack.setLane(lane);
    // The lane came in without a style of its own. The maul's first entry gives crush and Pound,
    // reported by a single signal.
    EXPECT_EQ(stack.lane().style, DpsCombatStyle::crush);
    EXPECT_EQ(edits.count(), 1);
    EXPECT_EQ(stack.findChild<OrvaneDropdown*>(QStringLiteral("dps-attack-style"))->selection(),
              QStringLiteral("Pound"));

    // Starting from the resynced lane leaves the weapon as the one difference, so the second
    // signal can come from nothing else.
    lane = stack.lane();
    lane.loadout[DpsEquipmentSlot::weapon] = 1215;
    stack.setLane(lane);
    EXPECT_EQ(stack.lane().style, DpsCombatStyle::stab);
    EXPECT_EQ(stack.lane().stance, DpsStance::controlled);
    EXPECT_EQ(edits.count(), 2);
    // Handing the stack its own lane back must stay silent; an owner that answers laneEdited with
    // setLane would otherwise never come to rest.
    stack.setLane(stack.lane());
    EXPECT_EQ(edits.count(), 2);
}

TEST_F(DpsLaneInputsViewTest, SpellHidesAwayFromMagicButKeepsItsSlug) {
    DpsLaneInputStack stack(model, false, 1);
    DpsLaneState lane;
    lane.style = DpsCombatStyle::magic;
    lane.spellSlug = "fire-surge";
    stack.setLane(lane);
    ASSERT_NE(stack.findChild<OrvaneDropdown*>(QStringLiteral("dps-spell")), nullptr);
    chooseInDropdown(stack.findChild<OrvaneDropdown*>(QStringLiteral("dps-combat-style")), 1);
    EXPECT_EQ(stack.lane().style, DpsCombatStyle::slash);
    EXPECT_EQ(stack.lane().spellSlug, "fire-surge");
    // The lookup must give null straight after the change, so hiding the dropdown under the same
    // name would not be enough.
    EXPECT_EQ(stack.findChild<OrvaneDropdown*>(QStringLiteral("dps-spell")), nullptr);
}

TEST_F(DpsLaneInputsViewTest, LevelFieldsClampMarkAndShowBoosts) {
    DpsLaneInputStack stack(model, false, 1);
    stack.setLane(DpsLaneState{});
    auto* strength = stack.findChild<QLineEdit*>(QStringLiteral("dps-level-strength"));
    // Leaving the field without typing is not an edit, so the levels must not be marked as entered
    // by hand.
    Q_EMIT strength->editingFinished();
    EXPECT_EQ(model.calculator().levelsSource(), FactSource::unknown);

    struct Case {
        QString typed;
        std::int64_t stored;
    };
    // Levels are held to 1 through 99: 0 and -4 become 1, 150 becomes 99 and 42 passes as typed.
    // The text of one case is still there for the next, hence the select-all each time.
    for (const Case& c : {Case{"0", 1}, Case{"150", 99}, Case{"-4", 1}, Case{"42", 42}}) {
        strength->selectAll();
        QTest::keyClicks(strength, c.typed);
        EXPECT_EQ(stack.lane().strengthLevel, c.stored) << c.typed.toStdString();
    }
    EXPECT_EQ(model.calculator().levelsSource(), FactSource::manual);

    model.calculator().connectBoostedLevels.set({{"Strength", 118}, {"Attack", 75}});
    stack.refresh();
    auto* chip = stack.findChild<OrvaneBadge*>(QStringLiteral("dps-boost-chip-strength"));
    ASSERT_NE(chip, nullptr);
    // Strength stands at 42 after the last case, so a boost to 118 earns a chip, while the 75
    // reported for Attack does not.
    EXPECT_EQ(chip->text(), QStringLiteral("boosted 118"));
    EXPECT_EQ(stack.findChild<OrvaneBadge*>(QStringLiteral("dps-boost-chip-attack")), nullptr);
}

}  // namespace
}  // namespace orvane
