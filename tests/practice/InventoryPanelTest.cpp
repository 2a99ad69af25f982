/*
 * Drives InventoryPanel through real drill sessions and checks what a player would see. A test
 * builds the fixture, points a sprite library at the fixture's folder and puts the panel on top of
 * both, so session changes reach the cells without the test passing them on. Input goes in as
 * clicks, hover events or session steps, and results are read back from the cells, the tooltip and
 * the session state. The panel is never shown on screen, which is why visibility is asked relative
 * to the panel.
 */
#include "practice/InventoryPanel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

#include "practice/PixelTooltip.h"
#include "practice/PracticePanelFixture.h"

namespace orvane {
namespace {

using testing::PracticePanelFixture;

// isVisibleTo answers whether a cell would show if the panel did, so it works on a panel that was
// never opened. The tests use positions in this list as slot numbers, which holds while the filled
// slots start at 0 and have no gap between them.
std::vector<InventorySupplyCell*> shownCells(const InventoryPanel& panel) {
    std::vector<InventorySupplyCell*> shown;
    for (auto* cell : panel.findChildren<InventorySupplyCell*>()) {
        if (cell->isVisibleTo(&panel)) {
            shown.push_back(cell);
        }
    }
    return shown;
}

// Counts from the session state and not from the panel, so a test can tell a used item apart from
// a cell that was merely hidden.
std::int64_t filledSlots(const DrillSessionModel& session) {
    const auto slots = InventoryLayout::slots(session.state().player.inventorySlots);
    return std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot.isEmpty(); });
}

TEST(InventoryPanel, OneCellPerFilledSlotAndAClickQueuesOneUse) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary library(fixture.uiRoot());
    // The empty item map leaves the panel without pack names or icons, so the names below are its
    // fallbacks.
    InventoryPanel panel(*fixture.session, {}, &library, 2);
    EXPECT_TRUE(panel.unavailableMessage().isEmpty());
    EXPECT_EQ(panel.findChildren<QWidget*>(QRegularExpression("^tools\\.practice\\.inventory\\.tab\\.")).size(), 15);

    const auto cells = shownCells(panel);
    // The fixture fills two sharks, a karambwan, a brew and a restore: 2 + 1 + 1 + 1 = 5 slots,
    // numbered 0 to 4.
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells.front()->slotIndex(), 0);
    EXPECT_EQ(cells.back()->slotIndex(), 4);
    // No content items: the fallback names, with the dose count for potions.
    EXPECT_EQ(cells[3]->accessibleName(), "Saradomin brew(4)");
    EXPECT_EQ(cells[3]->toolTip(), "Saradomin brew(4)");

    QTest::mouseClick(cells[0], Qt::LeftButton);
    EXPECT_EQ(fixture.session->statusMessage(), "Shark queued.");
    EXPECT_EQ(filledSlots(*fixture.session), 5);  // The panel removes nothing itself.
    // The queued use is carried out by the step, not by the click. The count falls from 5 to 4
    // here, and the panel has followed by the time the step returns.
    fixture.session->stepOnce();
    EXPECT_EQ(filledSlots(*fixture.session), 4);
    EXPECT_EQ(shownCells(panel).size(), 4u);
}

TEST(InventoryPanel, ContentNamesAndIconsComeFromThePack) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary library(fixture.uiRoot());
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    // The icon is encoded to PNG in memory because GameItem carries its icon as encoded file
    // bytes, not as a QImage.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    GameItem shark;
    shark.id = 385;
    shark.name = "Shark from the pack";
    shark.icon = std::vector<std::uint8_t>(png.begin(), png.end());
    GameItem brew;
    brew.id = 6685;
    brew.icon = std::vector<std::uint8_t>{1, 2, 3};  // not an image: an invisible cell
    // The map is keyed by item id. The brew has an id and a broken icon but no name, so its cell
    // must still be there and keep the fallback name.
    InventoryPanel panel(*fixture.session, {{385, shark}, {6685, brew}}, &library, 1);

    const auto cells = shownCells(panel);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0]->accessibleName(), "Shark from the pack");
    EXPECT_EQ(cells[3]->accessibleName(), "Saradomin brew(4)");
    // grab renders the cell off screen. The icon is one flat red, so the centre pixel shows that
    // the pack's picture was drawn.
    const QImage drawn = cells[0]->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::red));
}

TEST(InventoryPanel, HoverTooltipFollowsTheNewestCell) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary library(fixture.uiRoot());
    InventoryPanel panel(*fixture.session, {}, &library, 2);
    const auto cells = shownCells(panel);
    ASSERT_GE(cells.size(), 2u);

    testing::sendEnter(cells[0]);
    EXPECT_EQ(panel.tooltip().text(), "Shark");
    // The top row's text sits 14 px from the grid's top at scale 2, not 10.
    EXPECT_NEAR(QRectF(panel.tooltip().frameInAnchor()).center().y(), 14.0, 1.0);
    EXPECT_NEAR(QRectF(panel.tooltip().frameInAnchor()).center().x(), 78.0, 1.0);

    // The new cell reports its entry before the old one its leave.
    testing::sendEnter(cells[2]);
    // This late leave belongs to a cell that is no longer the hovered one, so it must not clear
    // the tooltip of slot 2.
    testing::sendLeave(cells[0]);
    EXPECT_EQ(panel.hoveredSlot(), 2);
    EXPECT_EQ(panel.tooltip().text(), "Cooked karambwan");

    testing::sendLeave(cells[2]);
    EXPECT_EQ(panel.tooltip().text(), "");
}

TEST(InventoryPanel, TooltipGoesWhenItsSlotEmpties) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary library(fixture.uiRoot());
    InventoryPanel panel(*fixture.session, {}, &library, 2);
    auto cells = shownCells(panel);
    testing::sendEnter(cells[4]);
    EXPECT_EQ(panel.tooltip().text(), "Super restore(4)");
    // Four doses, each sip waiting for the supply delay.
    const auto slotFilled = [&] { return fixture.session->state().player.inventorySlots.at(4).has_value(); };
    // The loop asks for a sip before each step and ends when the slot empties. The limit of 40
    // keeps a supply that never runs out from hanging the test; the assertion after the loop then
    // fails instead.
    for (int attempt = 0; attempt < 40 && slotFilled(); ++attempt) {
        fixture.session->useSupply(4);
        fixture.session->stepOnce();
    }
    ASSERT_FALSE(slotFilled());
    // No leave event was sent, so the text can go only because the slot emptied under the pointer.
    EXPECT_EQ(panel.tooltip().text(), "");
}

TEST(InventoryPanel, WithoutArtTheNoteShows) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary missing(fixture.missingRoot());
    InventoryPanel panel(*fixture.session, {}, &missing, 2);
    EXPECT_EQ(panel.unavailableMessage(), "Arena assets not built — run make build");
    EXPECT_EQ(panel.accessibleName(), "Arena assets not built — run make build");
    EXPECT_TRUE(shownCells(panel).empty());

    // Here the folder exists and holds the other sprites, with just the backdrop left out. One
    // missing picture is enough for the same message, though the accessible name is the shorter
    // form.
    PracticePanelFixture noBackdrop({"inventory-panel"});
    ArenaSpriteLibrary partial(noBackdrop.uiRoot());
    InventoryPanel partialPanel(*noBackdrop.session, {}, &partial, 2);
    EXPECT_EQ(partialPanel.unavailableMessage(), "Arena assets not built — run make build");
    EXPECT_EQ(partialPanel.accessibleName(), "Arena assets not built");
}

}  // namespace
}  // namespace orvane
