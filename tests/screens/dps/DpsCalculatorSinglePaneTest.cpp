/*
 * Drives the whole single-pane DPS calculator through real widgets: it types, clicks, resizes and
 * scrolls, then checks the lane state and the labels. The fixture's model holds observable values
 * such as item stats, gear snapshots and hiscores; setting one makes a live pane update, and edits
 * in the pane reach the model's calculator. The model outlives the panes, so a test can rebuild
 * the screen on the same data. Catalogue searches stay suspended until a test answers them, which
 * makes the order of replies a choice of the test.
 */
#include "screens/dps/DpsCalculatorSinglePane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <coroutine>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "screens/dps/DpsLaneInputStack.h"
#include "screens/dps/DpsTargetPicker.h"
#include "screens/dps/DpsWidthSwitch.h"
#include "screens/dps/GearSlotPickerControl.h"
#include "screens/dps/GearSlotPickerPopover.h"
#include "support/DpsScreenFixtures.h"
#include "support/KitTypeface.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

using namespace orvane::testing;

// A catalogue search that answers only when the test says so.
struct HeldSearch {
    std::string text;
    std::vector<GameSearchResult> answer;
    // Set when the search suspends; resuming it lets the search return whatever is in answer at
    // that moment.
    std::coroutine_handle<> handle;
};

// The awaiter that parks a search. await_ready() returns false, so the coroutine does suspend, and
// await_suspend() leaves the handle where the test can reach it.
struct HoldSearch {
    HeldSearch* held;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept { held->handle = handle; }
    void await_resume() const noexcept {}
};

class HeldSearchModel : public PreviewDpsCalculatorScreenModel {
public:
    Task<std::vector<GameSearchResult>> searchItems(std::string text, std::int64_t) override {
        // Shared between the list and the coroutine. The awaiter keeps a plain pointer to this
        // object, which stays valid when the vector grows because only the shared pointers move.
        auto held = std::make_shared<HeldSearch>();
        held->text = text;
        pending.push_back(held);
        co_await HoldSearch{held.get()};
        co_return held->answer;
    }
    // The index counts searches in the order they were started, not the order of answering. The
    // hits must be stored before the resume, because the coroutine reads them as soon as it
    // continues. Answer a search once only: a finished coroutine must not be resumed again.
    void answer(std::size_t index, std::vector<GameSearchResult> hits) {
        pending.at(index)->answer = std::move(hits);
        pending.at(index)->handle.resume();
    }

    std::vector<std::shared_ptr<HeldSearch>> pending;
};

// A missing label and a blank one both read as an empty string. Where the difference matters, look
// up the widget itself.
QString paneText(const QWidget& root, const char* name) {
    const auto* label = root.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

// Collects all labels sharing one object name, as the result values do.
QStringList paneTexts(const QWidget& root, const char* name) {
    QStringList texts;
    for (const auto* label : root.findChildren<QLabel*>(QString::fromLatin1(name))) {
        texts << label->text();
    }
    return texts;
}

QAbstractButton* paneButton(const QWidget& root, const QString& name) { return root.findChild<QAbstractButton*>(name); }

QString badgeText(const QWidget& root, const char* name) {
    const auto* badge = root.findChild<OrvaneBadge*>(QString::fromLatin1(name));
    return badge ? badge->text() : QString();
}

// Shows the pane at its full width and clicks the weapon slot; the picker it opened, if any.
GearSlotPickerPopover* openWeaponPicker(DpsCalculatorSinglePane& pane) {
    pane.resize(1280, 800);
    pane.show();
    // Each nested layout answers the one below it on a later turn of the loop.
    for (int turn = 0; turn < 8; ++turn) {
        QApplication::processEvents();
    }
    auto* open = paneButton(pane, QStringLiteral("gear-slot-picker-weapon"));
    QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
    // Gives null when the click opened nothing, so callers assert on the result before using it.
    return pane.laneInputs()->slotPicker(DpsEquipmentSlot::weapon)->popover();
}

class DpsCalculatorSinglePaneTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so every test starts with this content and no
    // edits, captures or pending searches from another.
    DpsCalculatorSinglePaneTest() { fillDpsScreenContent(model); }

    // Publishes a snapshot and its worn items as two separate changes, then lets the event loop
    // run so that the pane has reacted before the caller checks it. A larger secondsAfter makes a
    // later capture.
    void capture(const std::string& id, std::vector<GearSnapshotItem> worn, std::int64_t secondsAfter = 0) {
        model.gearSnapshots().set({dpsScreenGearSnapshot(id, secondsAfter)});
        model.latestGearItems().set(std::move(worn));
        QApplication::processEvents();
    }

    HeldSearchModel model;
};

TEST_F(DpsCalculatorSinglePaneTest, FirstShowFillsDefaultsAndShowsTheResult) {
    DpsCalculatorSinglePane pane(model);
    // Constructing the pane must not choose any gear yet; the defaults come with show(). Without
    // this check a pane that filled them too early would pass.
    EXPECT_FALSE(pane.lane().loadout.contains(DpsEquipmentSlot::weapon));
    pane.resize(1280, 800);
    pane.show();
    EXPECT_EQ(pane.selectedBossSlug(), "vorkath");
    EXPECT_EQ(pane.lane().loadout.at(DpsEquipmentSlot::weapon), 4151);
    EXPECT_EQ(pane.lane().attackLevel, 75);
    EXPECT_FALSE(paneText(pane, "tools.maxHit.value").isEmpty());
    EXPECT_TRUE(pane.findChild<QWidget*>(QStringLiteral("tools.maxHit.card"))->accessibleName().startsWith("Max hit "));
    EXPECT_EQ(pane.findChild<DpsTargetPicker*>(QStringLiteral("dps-target"))->currentLabel(),
              QStringLiteral("Vorkath (Post-quest)"));
    EXPECT_EQ(paneButton(pane, QStringLiteral("gear-slot-picker-weapon"))->text(), QStringLiteral("Abyssal whip"));
    EXPECT_EQ(paneText(pane, "dps-results-prompt"), QString());
    EXPECT_GE(paneTexts(pane, "dps-result-value").size(), 6);
}

// The stats are read when the screen first asks for them, so the first show
// may come before them: the defaults are taken when they arrive.
// Typing in the target field lists the matching monsters; choosing one
// calculates against it and shows its name in the field.
TEST_F(DpsCalculatorSinglePaneTest, TheTargetIsFoundByTypingAndChosenFromTheList) {
    DpsCalculatorSinglePane pane(model);
    pane.resize(1280, 800);
    pane.show();
    auto* picker = pane.findChild<DpsTargetPicker*>(QStringLiteral("dps-target"));
    auto* field = picker->findChild<QLineEdit*>(QStringLiteral("dps-target-search"));
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("zul"));
    // The completer may be attached to the field or merely be a child of the picker, and the test
    // accepts both.
    auto* completer = field->completer() != nullptr ? field->completer() : picker->findChild<QCompleter*>();
    ASSERT_NE(completer, nullptr);
    auto* hits = completer->model();
    ASSERT_EQ(hits->rowCount(), 1);
    EXPECT_EQ(hits->index(0, 0).data().toString(), QStringLiteral("Zulrah"));
    // Emitting the signal stands for choosing from the popup, which avoids depending on a popup
    // window being open. The text overload is the one used.
    Q_EMIT completer->activated(QStringLiteral("Zulrah"));
    EXPECT_EQ(pane.selectedBossSlug(), "zulrah");
    EXPECT_EQ(picker->currentLabel(), QStringLiteral("Zulrah"));
}

TEST_F(DpsCalculatorSinglePaneTest, DefaultsWaitForStatsReadAfterTheFirstShow) {
    // The second pair of parentheses reads the current value. Both lists are copied so that they
    // can be emptied now and published again later in the test.
    const auto items = model.itemStats()();
    const auto monsters = model.monsterStats()();
    model.itemStats().set({});
    model.monsterStats().set({});
    model.statsRead = false;
    DpsCalculatorSinglePane pane(model);
    pane.resize(1280, 800);
    pane.show();
    EXPECT_EQ(pane.selectedBossSlug(), "");
    EXPECT_FALSE(pane.lane().loadout.contains(DpsEquipmentSlot::weapon));

    // As the model publishes them: the flag is set before the second list.
    model.itemStats().set(items);
    model.statsRead = true;
    model.monsterStats().set(monsters);
    // There is no event processing since the last set(), so the defaults must be taken directly
    // when the second list is published.
    EXPECT_EQ(pane.selectedBossSlug(), "vorkath");
    EXPECT_EQ(pane.lane().loadout.at(DpsEquipmentSlot::weapon), 4151);
    EXPECT_EQ(paneButton(pane, QStringLiteral("gear-slot-picker-weapon"))->text(), QStringLiteral("Abyssal whip"));
    EXPECT_EQ(pane.lane().attackLevel, 75);
}

TEST_F(DpsCalculatorSinglePaneTest, FollowsCapturesAndHiscoresAfterShowing) {
    // The first number is the worn position and the second the item: 0 is the head and 3 the
    // weapon. The entry with item 0 adds neither gear nor a warning. Item 4 has no stats, so it is
    // left out of the loadout and counted in the missing-stats line.
    capture("g1", {dpsScreenWorn(0, 10828), dpsScreenWorn(3, 11802), dpsScreenWorn(4, 0), dpsScreenWorn(9, 4)});
    DpsCalculatorSinglePane pane(model);
    pane.show();
    EXPECT_EQ(pane.lane().loadout, (std::map<DpsEquipmentSlot, std::int64_t>{{DpsEquipmentSlot::head, 10828},
                                                                             {DpsEquipmentSlot::weapon, 11802}}));
    EXPECT_EQ(model.calculator().appliedGearSnapshotID(), "g1");
    EXPECT_EQ(paneText(pane, "dps-missing-stats"), QStringLiteral("1 worn items have no stats yet: Item 4"));

    capture("g2", {dpsScreenWorn(3, 4151)}, 60);
    EXPECT_EQ(pane.lane().loadout.at(DpsEquipmentSlot::weapon), 4151);

    // Emits what the picker sends when an item is chosen. From here on the loadout counts as
    // edited, so g3 must not replace the weapon as g2 did; the pane offers a reload chip instead.
    pane.laneInputs()->slotPicker(DpsEquipmentSlot::weapon)->selectionChosen(4587);
    EXPECT_TRUE(model.calculator().userDidEditLoadout());
    capture("g3", {dpsScreenWorn(3, 11802)}, 120);
    EXPECT_EQ(pane.lane().loadout.at(DpsEquipmentSlot::weapon), 4587);
    EXPECT_NE(pane.findChild<QWidget*>(QStringLiteral("dps-gear-reload-chip")), nullptr);
    EXPECT_EQ(badgeText(pane, "dps-gear-source-badge"), QStringLiteral("Manual"));

    model.currentSnapshot().set(dpsScreenHiscores("h1", 90));
    EXPECT_EQ(pane.lane().strengthLevel, 90);
    auto* attack = pane.findChild<QLineEdit*>(QStringLiteral("dps-level-attack"));
    attack->setFocus();
    attack->selectAll();
    QTest::keyClicks(attack, QStringLiteral("150"));
    // The typed 150 is held to the upper limit of 99. Typing also marks the levels as manual.
    EXPECT_EQ(pane.lane().attackLevel, 99);
    EXPECT_EQ(model.calculator().levelsSource(), FactSource::manual);
    model.currentSnapshot().set(dpsScreenHiscores("h2", 60));
    // Only attack was typed, yet strength stays at 90 when the new hiscores say 60: a manual edit
    // stops syncing for the levels as a group.
    EXPECT_EQ(pane.lane().strengthLevel, 90);
}

TEST_F(DpsCalculatorSinglePaneTest, ARecreatedScreenShowsTheSyncedGearAndLevels) {
    capture("g1", {dpsScreenWorn(3, 11802)});
    model.currentSnapshot().set(dpsScreenHiscores("h1", 88));
    // Declared outside the scope because the first pane is destroyed before the comparison.
    DpsLaneState first;
    {
        DpsCalculatorSinglePane pane(model);
        pane.show();
        first = pane.lane();
    }
    DpsCalculatorSinglePane again(model);
    again.show();
    EXPECT_EQ(again.lane(), first);
    EXPECT_EQ(again.lane().magicLevel, 88);
    EXPECT_EQ(badgeText(again, "dps-gear-source-badge"), QStringLiteral("Synced"));
}

TEST_F(DpsCalculatorSinglePaneTest, ArrangementsSwitchAtTheirWidths) {
    DpsCalculatorSinglePane pane(model);
    pane.resize(1280, 800);
    pane.show();
    auto* results = pane.findChild<DpsWidthSwitch*>(QStringLiteral("dps-results-arrangement"));
    auto* build = pane.findChild<DpsWidthSwitch*>(QStringLiteral("dps-build-arrangement"));
    auto* exclusions = pane.findChild<QWidget*>(QStringLiteral("dps-not-modeled"));
    auto* resultsPanel = pane.findChild<QWidget*>(QStringLiteral("dps-results"));
    struct Case {
        DpsWidthSwitch* arrangement;
        int width;
        bool wide;
    };
    // The widths lie one pixel apart on each side of the switch: the results turn wide at 760 and
    // the build area at 840.
    for (const Case c :
         {Case{results, 759, false}, Case{results, 760, true}, Case{build, 839, false}, Case{build, 840, true}}) {
        c.arrangement->resize(c.width, 2000);
        // Runs the pending layout at once; otherwise it would wait for the event loop and the
        // check could see the old arrangement.
        c.arrangement->layout()->activate();
        EXPECT_EQ(c.arrangement->isWide(), c.wide) << c.width;
    }
    results->resize(760, 2000);
    results->layout()->activate();
    // Wide puts the exclusions to the left of the results at the same height. Narrow stacks the
    // two with the exclusions on top.
    EXPECT_EQ(exclusions->y(), resultsPanel->y());
    EXPECT_LT(exclusions->x(), resultsPanel->x());
    results->resize(759, 2000);
    results->layout()->activate();
    EXPECT_LT(exclusions->y(), resultsPanel->y());
    build->resize(840, 2000);
    EXPECT_EQ(pane.laneInputs()->equipmentColumnCount(), 2);
    build->resize(839, 2000);
    EXPECT_EQ(pane.laneInputs()->equipmentColumnCount(), 1);
}

TEST_F(DpsCalculatorSinglePaneTest, PickerOpensSearchesAndSetsTheWeapon) {
    GameItem godsword;
    godsword.id = 11802;
    godsword.name = "Armadyl godsword";
    godsword.slug = "armadyl-godsword";
    // The first answer below names its item by slug alone. This catalogue entry ties
    // "armadyl-godsword" to id 11802, which the row's object name and the loadout use.
    model.items().set({godsword});
    DpsCalculatorSinglePane pane(model);
    auto* control = pane.laneInputs()->slotPicker(DpsEquipmentSlot::weapon);
    GearSlotPickerPopover* popover = openWeaponPicker(pane);
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->isVisible());
    EXPECT_EQ(popover->width(), 360);
    // Opening the picker must not start a search; only typing does.
    EXPECT_TRUE(model.pending.empty());
    EXPECT_FALSE(popover->findChild<QCheckBox*>(QStringLiteral("gear-slot-picker-owned-weapon"))->isEnabled());
    // The helper returns the offending controls, and comparing with an empty list makes a failure
    // print which ones they are.
    EXPECT_EQ(testing::controlsOutsideKitTypeface(*popover), std::vector<std::string>{});
    EXPECT_EQ(testing::controlsOutsideKitTypeface(pane), std::vector<std::string>{});

    auto* field = popover->findChild<QLineEdit*>(QStringLiteral("gear-slot-picker-search-weapon"));
    QTest::keyClicks(field, QStringLiteral("zz"));
    // Two keystrokes start two searches, index 0 for "z" and index 1 for "zz".
    ASSERT_EQ(model.pending.size(), 2u);
    EXPECT_EQ(paneText(*popover, "gear-slot-picker-empty"), QStringLiteral("Searching\u2026"));
    // The newer search is answered first. When the older one then replies, its sword must not
    // appear, because the text it was made for is no longer in the field.
    model.answer(1, {GameSearchResult{"item", "armadyl-godsword", "Armadyl godsword"}});
    EXPECT_NE(paneButton(*popover, QStringLiteral("gear-slot-picker-row-11802")), nullptr);
    model.answer(0, {GameSearchResult{"item_catalog", "1277", "Bronze sword"}});
    EXPECT_EQ(paneButton(*popover, QStringLiteral("gear-slot-picker-row-1277")), nullptr);

    QTest::mouseClick(paneButton(*popover, QStringLiteral("gear-slot-picker-row-11802")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(pane.lane().loadout.at(DpsEquipmentSlot::weapon), 11802);
    // The popover is gone from the control after a choice, so the pointer obtained earlier must
    // not be used past this point.
    EXPECT_EQ(control->popover(), nullptr);
    EXPECT_TRUE(model.calculator().userDidEditLoadout());
}

// Typing keeps the rows of items still listed, in the list's order, and new
// stats published while the picker is open show in its difference lines.
TEST_F(DpsCalculatorSinglePaneTest, PickerRowsFollowTheQueryAndNewStats) {
    DpsCalculatorSinglePane pane(model);
    GearSlotPickerPopover* popover = openWeaponPicker(pane);
    ASSERT_NE(popover, nullptr);
    const auto row = [&](int id) { return paneButton(*popover, QStringLiteral("gear-slot-picker-row-%1").arg(id)); };
    const auto listedOrder = [&] {
        QApplication::processEvents();
        popover->layout()->activate();
        auto rows =
            popover->findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^gear-slot-picker-row-")));
        // findChildren() follows the object tree, not the screen, so the rows are sorted by their
        // vertical position to get the order a user sees.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QStringList names;
        for (auto* listed : rows) {
            names << listed->text();
        }
        return names;
    };
    const QStringList everyWeapon{"Abyssal whip", "Armadyl godsword", "Bronze sword", "Dragon scimitar"};
    EXPECT_EQ(listedOrder(), everyWeapon);
    // Kept to compare addresses later: the same button must survive the filtering, not be replaced
    // by a new one with the same text.
    auto* godsword = row(11802);

    auto* field = popover->findChild<QLineEdit*>(QStringLiteral("gear-slot-picker-search-weapon"));
    QTest::keyClicks(field, QStringLiteral("r"));
    // "Abyssal whip" is the only name without an "r". The search this starts is never answered, so
    // the list has to come from matching names locally.
    EXPECT_EQ(listedOrder(), (QStringList{"Armadyl godsword", "Bronze sword", "Dragon scimitar"}));
    EXPECT_EQ(row(4151), nullptr);
    EXPECT_EQ(row(11802), godsword);
    field->clear();
    EXPECT_EQ(listedOrder(), everyWeapon);
    EXPECT_EQ(row(4151)->accessibleDescription(), QStringLiteral("Equipped, No stat change"));
    // The differences are against the equipped whip. After the edit below, 90 slash reads as +8
    // and 45 strength as +4, which puts the whip at 82 and 41; the scimitar's earlier -15 and -8
    // therefore mean 67 and 33.
    EXPECT_EQ(row(4587)->accessibleDescription(), QStringLiteral("-15 slash \u00B7 -8 str"));

    auto stats = model.itemStats()();
    for (auto& item : stats) {
        if (item.itemID == 4587) {
            item.bonuses.attack.slash = 90;
            item.bonuses.strength = 45;
        }
    }
    model.itemStats().set(stats);
    EXPECT_EQ(listedOrder(), everyWeapon);
    EXPECT_EQ(row(4587)->accessibleDescription(), QStringLiteral("+8 slash \u00B7 +4 str"));
}

// A long list gets rows for what is in sight first and the rest as it is
// scrolled, in the list's order; a new text starts again at the top.
TEST_F(DpsCalculatorSinglePaneTest, ALongPickerListGetsItsRowsAsItIsScrolled) {
    auto stats = model.itemStats()();
    for (int i = 0; i < 60; ++i) {
        GameItemStats weapon = stats.front();
        weapon.itemID = 50000 + i;
        // The number is padded to two digits so that sorting by name agrees with counting: 02
        // comes before 10.
        weapon.name = QStringLiteral("Training sword %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        weapon.slot = DpsEquipmentSlot::weapon;
        weapon.unverified = false;
        stats.push_back(weapon);
    }
    model.itemStats().set(stats);
    DpsCalculatorSinglePane pane(model);
    GearSlotPickerPopover* popover = openWeaponPicker(pane);
    ASSERT_NE(popover, nullptr);
    const auto shownRows = [&] {
        QApplication::processEvents();
        popover->layout()->activate();
        QStringList names;
        auto rows =
            popover->findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^gear-slot-picker-row-")));
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        for (auto* row : rows) {
            // Tests whether the row would be visible within the popover, so rows that are scrolled
            // out of sight still count, while hidden ones do not.
            if (row->isVisibleTo(popover)) {
                names << row->text();
            }
        }
        return names;
    };
    auto* field = popover->findChild<QLineEdit*>(QStringLiteral("gear-slot-picker-search-weapon"));
    QTest::keyClicks(field, QStringLiteral("training"));
    const QStringList first = shownRows();
    ASSERT_GE(first.size(), 8);
    // Fewer than 60 proves that the remaining rows have not been made yet.
    EXPECT_LT(first.size(), 60);
    EXPECT_EQ(first.front(), QStringLiteral("Training sword 00"));
    auto* bar = popover->findChild<QScrollArea*>(QStringLiteral("gear-slot-picker-list"))->verticalScrollBar();
    // Rows added at the bottom make the list longer, so one jump to the maximum may not reach its
    // end. Calling shownRows() in the condition also runs the event loop between jumps. The limit
    // of 20 makes a list that stops growing fail instead of hanging.
    for (int turn = 0; turn < 20 && shownRows().size() < 60; ++turn) {
        bar->setValue(bar->maximum());
    }
    const QStringList all = shownRows();
    ASSERT_EQ(all.size(), 60);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(all[i], QStringLiteral("Training sword %1").arg(i, 2, 10, QLatin1Char('0')));
    }
    // Added to the text already there, this gives "training sword 1", which matches 10 to 19 and
    // so exactly ten rows. Numbers 01 to 09 are out because of their leading zero.
    QTest::keyClicks(field, QStringLiteral(" sword 1"));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(shownRows().front(), QStringLiteral("Training sword 10"));
    EXPECT_EQ(shownRows().size(), 10);
}

TEST_F(DpsCalculatorSinglePaneTest, GearStripLoadsKeepsAndReloads) {
    DpsCalculatorSinglePane pane(model);
    pane.show();
    EXPECT_EQ(paneText(pane, "dps-gear-provenance"), QStringLiteral("Loadout: manual"));
    EXPECT_EQ(paneText(pane, "dps-gear-captured"), QStringLiteral("No worn-gear snapshot yet"));
    EXPECT_EQ(pane.findChild<QWidget*>(QStringLiteral("dps-gear-source-badge")), nullptr);
    EXPECT_FALSE(paneButton(pane, QStringLiteral("dps-load-current-gear"))->isEnabled());

    // An edit before the first capture is enough to hold it back: the pane shows the chip and
    // leaves the helmet in place, and dismissing the chip changes nothing else.
    pane.laneInputs()->slotPicker(DpsEquipmentSlot::head)->selectionChosen(10828);
    capture("g1", {dpsScreenWorn(3, 11802)});
    EXPECT_NE(pane.findChild<QWidget*>(QStringLiteral("dps-gear-reload-chip")), nullptr);
    QTest::mouseClick(paneButton(pane, QStringLiteral("dps-gear-reload-dismiss")), Qt::LeftButton);
    EXPECT_EQ(pane.findChild<QWidget*>(QStringLiteral("dps-gear-reload-chip")), nullptr);
    EXPECT_EQ(pane.lane().loadout.at(DpsEquipmentSlot::head), 10828);

    QTest::mouseClick(paneButton(pane, QStringLiteral("dps-load-current-gear")), Qt::LeftButton);
    // Loading replaces the whole loadout, not just the captured slots, so the helmet chosen by
    // hand is gone.
    EXPECT_EQ(pane.lane().loadout, (std::map<DpsEquipmentSlot, std::int64_t>{{DpsEquipmentSlot::weapon, 11802}}));
    EXPECT_EQ(paneText(pane, "dps-gear-provenance"), QStringLiteral("Loadout: your worn gear"));
    EXPECT_TRUE(paneText(pane, "dps-gear-captured").startsWith(QStringLiteral("captured ")));
    EXPECT_EQ(badgeText(pane, "dps-gear-source-badge"), QStringLiteral("Synced"));
    EXPECT_TRUE(badgeText(pane, "dps-gear-freshness-badge").startsWith(QStringLiteral("Cached")));
    EXPECT_EQ(model.calculator().statusMessage(), "Loaded current worn gear.");

    pane.laneInputs()->slotPicker(DpsEquipmentSlot::head)->selectionChosen(10828);
    // One change by hand turns the source back to manual, which is needed for the next capture to
    // raise the chip again.
    EXPECT_EQ(badgeText(pane, "dps-gear-source-badge"), QStringLiteral("Manual"));
    capture("g2", {dpsScreenWorn(3, 4151)}, 60);
    QTest::mouseClick(paneButton(pane, QStringLiteral("dps-gear-reload-confirm")), Qt::LeftButton);
    EXPECT_EQ(pane.lane().loadout.at(DpsEquipmentSlot::weapon), 4151);
    EXPECT_EQ(badgeText(pane, "dps-gear-source-badge"), QStringLiteral("Synced"));

    pane.laneInputs()->slotPicker(DpsEquipmentSlot::head)->selectionChosen(10828);
    capture("g3", {dpsScreenWorn(3, 11802)}, 120);
    // The worn gear disappears while the chip is still up. Confirming must use what is worn now,
    // not what was worn when the chip appeared, so the loadout ends up empty, its source reads
    // manual and the badge goes away.
    model.gearSnapshots().set({});
    model.latestGearItems().set({});
    QApplication::processEvents();
    QTest::mouseClick(paneButton(pane, QStringLiteral("dps-gear-reload-confirm")), Qt::LeftButton);
    EXPECT_TRUE(pane.lane().loadout.empty());
    EXPECT_EQ(paneText(pane, "dps-gear-provenance"), QStringLiteral("Loadout: manual"));
    EXPECT_EQ(pane.findChild<QWidget*>(QStringLiteral("dps-gear-source-badge")), nullptr);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// At the narrowest window the whole column fits the viewport, so nothing on
// its right edge (result values, the last preset buttons, the Prayer level) is
// cut off: the scroll area never scrolls sideways.
TEST_F(DpsCalculatorSinglePaneTest, TheNarrowestWindowCutsNothingOff) {
    for (const int width : {328, 360}) {
        DpsCalculatorSinglePane pane(model);
        pane.resize(width, 800);
        pane.show();
        // Nested layouts settle over several turns of the event loop, so measuring sooner could
        // read widths that are not final.
        for (int turn = 0; turn < 8; ++turn) {
            QApplication::processEvents();
        }
        auto* scroll = pane.findChild<QScrollArea*>(QStringLiteral("dps-calculator-scroll"));
        ASSERT_NE(scroll, nullptr);
        QWidget* viewport = scroll->viewport();
        EXPECT_LE(scroll->widget()->width(), viewport->width()) << width;
        for (auto* widget : scroll->widget()->findChildren<QWidget*>()) {
            // Skips widgets that take no space or are hidden, and those without an object name,
            // since a failure could not say which one it was.
            if (!widget->isVisibleTo(&pane) || widget->width() == 0 || widget->objectName().isEmpty()) {
                continue;
            }
            // Maps the point just past the widget's last pixel into the viewport. It may therefore
            // equal the viewport's width, as when a 328-pixel widget starts at 0 in a 328-pixel
            // viewport.
            const int right = widget->mapTo(viewport, QPoint(widget->width(), 0)).x();
            EXPECT_LE(right, viewport->width()) << width << " " << widget->objectName().toStdString() << " "
                                                << widget->minimumSizeHint().width();
        }
    }
}

}  // namespace
}  // namespace orvane
