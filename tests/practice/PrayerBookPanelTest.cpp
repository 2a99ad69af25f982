/*
 * Drives a prayer book panel with simulated clicks, hover events and drill ticks, and checks how
 * two prayer sets, the lit cells, the drill's overhead and the tooltip move together. Influence
 * runs both ways: a click on a protection prayer reaches the session, and a session tick changes
 * the sets. The sets belong to the test and are changed in place by the panel, which signals each
 * change. Tests on the fixture class must call open before they touch a cell, since no panel
 * exists until then.
 */
#include "practice/PrayerBookPanel.h"

#include <gtest/gtest.h>

#include <QTest>

#include "practice/PixelTooltip.h"
#include "practice/PracticePanelFixture.h"

namespace orvane {
namespace {

using testing::PracticePanelFixture;

PrayerSet bookSet(std::initializer_list<const char*> ids) {
    PrayerSet made;
    for (const char* id : ids) {
        made.insert(PrayerID{id});
    }
    return made;
}

class PrayerBookPanelTest : public ::testing::Test {
protected:
    // ASSERT_NE leaves only this helper, not the calling test: with an unknown id no click is sent
    // and the test runs on after a recorded failure.
    void click(const char* id) {
        PrayerCellButton* cell = panel->cell(PrayerID{id});
        ASSERT_NE(cell, nullptr) << id;
        QTest::mouseClick(cell, Qt::LeftButton);
    }
    void open(ArenaSpriteLibrary& library, int scale = 2) {
        panel = std::make_unique<PrayerBookPanel>(*fixture.session, active, ignored, scale, &library);
        // Connected after construction, so a signal from the constructor itself would not be
        // counted in writes.
        changes = panel->setsChanged.connect([this] { ++writes; });
    }
    // Queues the overhead as a key binding would and lets the drill tick.
    void overheadFromTheDrill(JadPrayer overhead) {
        fixture.session->setOverhead(overhead);
        fixture.session->stepOnce();
    }

    // The order of these members matters. The library needs the fixture's root when it is built,
    // and destruction runs from the bottom up: the connection goes first, then the panel, and only
    // then the sets, library and session that the panel was given by reference or pointer.
    PracticePanelFixture fixture;
    ArenaSpriteLibrary library{fixture.uiRoot()};
    PrayerSet active;
    PrayerSet ignored;
    int writes = 0;
    std::unique_ptr<PrayerBookPanel> panel;
    SignalConnection changes;
};

TEST_F(PrayerBookPanelTest, ProtectionClicksSetTheDrillsOverhead) {
    open(library);
    click("protect-from-missiles");
    // The set, the message and the lit cell are all read before any tick, so the click alone must
    // change them. The player's active overhead is read only after stepOnce.
    EXPECT_EQ(active, bookSet({"protect-from-missiles"}));
    EXPECT_EQ(fixture.session->statusMessage(), "Protect from Missiles up.");
    EXPECT_TRUE(panel->cell(PrayerID{"protect-from-missiles"})->isLit());
    fixture.session->stepOnce();

    click("protect-from-missiles");
    EXPECT_EQ(active, PrayerSet{});
    EXPECT_FALSE(panel->cell(PrayerID{"protect-from-missiles"})->isLit());
    EXPECT_EQ(fixture.session->statusMessage(), "Overhead off.");
    fixture.session->stepOnce();
    EXPECT_EQ(fixture.session->state().player.activeOverhead, JadPrayer::none);
}

TEST_F(PrayerBookPanelTest, OtherPrayersStayOutOfTheDrill) {
    open(library);
    const std::string before = fixture.session->statusMessage();
    click("piety");
    EXPECT_EQ(active, bookSet({"piety"}));
    // Piety is no overhead, so it lands in both sets, and a single signal covers the two writes.
    EXPECT_EQ(ignored, bookSet({"piety"}));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(fixture.session->statusMessage(), before);
    EXPECT_FALSE(fixture.session->lastOverheadUsed());
    click("piety");
    EXPECT_EQ(active, PrayerSet{});
    EXPECT_EQ(ignored, PrayerSet{});
}

TEST_F(PrayerBookPanelTest, TheDrillsOverheadIsMirroredBack) {
    active = bookSet({"protect-from-magic", "piety"});
    open(library);
    overheadFromTheDrill(JadPrayer::ranged);
    // Only the protection prayer is swapped: magic goes, missiles comes in for ranged, and piety
    // stays. The ignored set started empty and has gained piety as well.
    EXPECT_EQ(active, bookSet({"protect-from-missiles", "piety"}));
    EXPECT_EQ(ignored, bookSet({"piety"}));
    EXPECT_TRUE(panel->cell(PrayerID{"protect-from-missiles"})->isLit());

    // A tick that keeps the overhead writes nothing.
    const int written = writes;
    fixture.session->stepOnce();
    EXPECT_EQ(writes, written);
}

TEST_F(PrayerBookPanelTest, HoverShowsTheNameBelowTheTopRowAndAboveOthers) {
    open(library);
    PrayerCellButton* thickSkin = panel->cell(PrayerID{"thick-skin"});
    testing::sendEnter(thickSkin);
    EXPECT_EQ(panel->tooltip().text(), "Thick Skin");
    // y grows downwards, so a centre beyond the cell's bottom edge means the name hangs below it.
    EXPECT_GT(panel->tooltip().frameInAnchor().center().y(), thickSkin->geometry().bottom());

    PrayerCellButton* augury = panel->cell(PrayerID{"augury"});
    testing::sendLeave(thickSkin);
    testing::sendEnter(augury);
    EXPECT_EQ(panel->tooltip().text(), "Augury");
    EXPECT_LT(panel->tooltip().frameInAnchor().center().y(), augury->geometry().top());

    // Straight from Piety to Rigour: Piety's late leave keeps Rigour.
    testing::sendEnter(panel->cell(PrayerID{"piety"}));
    testing::sendEnter(panel->cell(PrayerID{"rigour"}));
    testing::sendLeave(panel->cell(PrayerID{"piety"}));
    EXPECT_EQ(panel->tooltip().text(), "Rigour");
    testing::sendLeave(panel->cell(PrayerID{"rigour"}));
    EXPECT_EQ(panel->tooltip().text(), "");
}

TEST_F(PrayerBookPanelTest, ALongNameMayReachPastThePanel) {
    QWidget window;
    window.resize(800, 700);
    open(library);
    panel->setParent(&window);
    panel->move(200, 100);
    // A long name in the first column, so even the narrow bundled pixel font
    // reaches past the panel's left edge.
    testing::sendEnter(panel->cell(PrayerID{"incredible-reflexes"}));
    EXPECT_EQ(panel->tooltip().text(), "Incredible Reflexes");
    // Drawn in the window, so the panel's left edge does not cut it off.
    EXPECT_EQ(panel->tooltip().parentWidget(), &window);
    EXPECT_LT(panel->tooltip().frameInAnchor().left(), 0);
    // The window is now the panel's parent and would delete it at the end of this test, and the
    // fixture's unique_ptr would then delete it again. Resetting first also takes it out of the
    // window's children.
    panel.reset();
}

TEST_F(PrayerBookPanelTest, GridGeometryAtScaleTwo) {
    open(library, 2);
    // Cells are 68 wide and start every 74, leaving gaps of 6. Five columns give 4 * 74 + 68 = 364
    // and six rows give 5 * 74 + 68 = 438. Augury sits in column 3 of row 5, both counted from
    // zero.
    EXPECT_EQ(panel->size(), QSize(364, 438));
    EXPECT_EQ(panel->cell(PrayerID{"thick-skin"})->geometry(), QRect(0, 0, 68, 68));
    EXPECT_EQ(panel->cell(PrayerID{"augury"})->geometry(), QRect(3 * 74, 5 * 74, 68, 68));
}

TEST(PrayerBookPanel, MissingSpritesFallBackToThreeLetters) {
    PracticePanelFixture fixture(
        {"augury", "protect-from-magic", "protect-from-missiles", "protect-from-melee", "protect-item"});
    ArenaSpriteLibrary library(fixture.uiRoot());
    PrayerSet active;
    PrayerSet ignored;
    PrayerBookPanel panel(*fixture.session, active, ignored, 2, &library);
    EXPECT_EQ(panel.cell(PrayerID{"augury"})->fallbackText(), "Aug");
    // The text is just the start of the name, so these four read alike.
    for (const char* id : {"protect-from-magic", "protect-from-missiles", "protect-from-melee", "protect-item"}) {
        EXPECT_EQ(panel.cell(PrayerID{id})->fallbackText(), "Pro") << id;
    }
    EXPECT_EQ(panel.cell(PrayerID{"piety"})->fallbackText(), "");
}

TEST(PrayerBookPanel, WithoutArtTheNoteShowsAndTheSetsStillFollow) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary missing(fixture.missingRoot());
    PrayerSet active = bookSet({"protect-from-magic", "rigour"});
    PrayerSet ignored = bookSet({"rigour"});
    PrayerBookPanel panel(*fixture.session, active, ignored, 2, &missing);
    EXPECT_EQ(panel.unavailableMessage(), "Arena assets not built — run make build");
    // The note takes at least the room the grid would have at this scale.
    EXPECT_GE(panel.width(), 364);
    EXPECT_GE(panel.height(), 438);
    EXPECT_EQ(panel.cell(PrayerID{"rigour"}), nullptr);

    // There are no cells now, so this shows that following the drill does not depend on them.
    fixture.session->setOverhead(JadPrayer::ranged);
    fixture.session->stepOnce();
    EXPECT_EQ(active, bookSet({"protect-from-missiles", "rigour"}));
    EXPECT_EQ(ignored, bookSet({"rigour"}));
}

}  // namespace
}  // namespace orvane
