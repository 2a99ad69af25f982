/*
 * Pins down how practice supplies are placed in a 28-slot grid and what ids, names and positions
 * are shown for them. The functions under test are called without an object and get their input as
 * arguments, so the tests share no state. Expected coordinates are literals, so a change to the
 * cell size, margin or scaling must be made here as well.
 */
#include "features/practice/InventoryLayout.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using SupplyKind = DrillSupply::Kind;

DrillInventoryItem inventoryItem(SupplyKind kind, std::optional<std::int64_t> doses = std::nullopt) {
    return DrillInventoryItem{kind, doses};
}

// Longer input is cut to 28 slots and shorter input is padded with empty ones. A gap inside the
// list keeps its place: the nullopt at index 2 stays empty, so the brew after it is still at index
// 3.
TEST(InventoryLayout, SlotsAreAlwaysTwentyEight) {
    const DrillInventorySlots thirty(30, inventoryItem(SupplyKind::shark));
    EXPECT_EQ(InventoryLayout::slots(thirty).size(), 28u);

    DrillInventorySlots five{
        inventoryItem(SupplyKind::shark),   inventoryItem(SupplyKind::karambwan),  std::nullopt,
        inventoryItem(SupplyKind::brew, 3), inventoryItem(SupplyKind::restore, 1), inventoryItem(SupplyKind::shark)};
    const auto slots = InventoryLayout::slots(five);
    ASSERT_EQ(slots.size(), 28u);
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot.isEmpty(); }), 5);
    EXPECT_TRUE(slots[2].isEmpty());
    EXPECT_EQ(slots[3].supply, inventoryItem(SupplyKind::brew, 3));
    EXPECT_TRUE(slots[27].isEmpty());
}

TEST(InventoryLayout, SlotEqualityComparesKindAndDoses) {
    EXPECT_EQ(InventoryLayout::Slot{}, InventoryLayout::Slot{});
    EXPECT_EQ(InventoryLayout::Slot{inventoryItem(SupplyKind::brew, 2)},
              InventoryLayout::Slot{inventoryItem(SupplyKind::brew, 2)});
    EXPECT_NE(InventoryLayout::Slot{inventoryItem(SupplyKind::brew, 2)},
              InventoryLayout::Slot{inventoryItem(SupplyKind::brew, 3)});
    EXPECT_NE(InventoryLayout::Slot{inventoryItem(SupplyKind::brew)},
              InventoryLayout::Slot{inventoryItem(SupplyKind::restore)});
    EXPECT_NE(InventoryLayout::Slot{}, InventoryLayout::Slot{inventoryItem(SupplyKind::shark)});
}

TEST(InventoryLayout, CellFrames) {
    struct Case {
        std::int64_t index;
        int scale;
        PanelRect expected;
    };
    // Cells run four to a row, 42 by 36, from an origin of 18, 12, and the scale multiplies the
    // lot. Index 27 at scale 2 is column 3, row 6: x is (18 + 3 × 42) × 2 = 288 and y is (12 + 6 ×
    // 36) × 2 = 456. Indices 28 and -1 give a default rectangle, and scales 0 and -3 count as 1.
    const Case cases[] = {
        {0, 1, {18, 12, 42, 36}}, {3, 1, {144, 12, 42, 36}}, {27, 2, {288, 456, 84, 72}}, {28, 2, {}}, {-1, 2, {}},
        {5, 0, {60, 48, 42, 36}}, {5, -3, {60, 48, 42, 36}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InventoryLayout::cellFrame(c.index, c.scale), c.expected) << c.index << " at " << c.scale;
    }
}

TEST(InventoryLayout, SupplyItemIDs) {
    struct Case {
        DrillInventoryItem item;
        std::int64_t id;
    };
    // Brews and restores have one id per dose count from 1 to 4. The counts outside that range
    // here, and the brew without a count, fall back to the four-dose id.
    const Case cases[] = {
        {inventoryItem(SupplyKind::shark), 385},       {inventoryItem(SupplyKind::karambwan, 2), 3144},
        {inventoryItem(SupplyKind::brew, 4), 6685},    {inventoryItem(SupplyKind::brew, 3), 6687},
        {inventoryItem(SupplyKind::brew, 2), 6689},    {inventoryItem(SupplyKind::brew, 1), 6691},
        {inventoryItem(SupplyKind::brew), 6685},       {inventoryItem(SupplyKind::brew, 0), 6685},
        {inventoryItem(SupplyKind::brew, 5), 6685},    {inventoryItem(SupplyKind::restore, 4), 3024},
        {inventoryItem(SupplyKind::restore, 3), 3026}, {inventoryItem(SupplyKind::restore, 2), 3028},
        {inventoryItem(SupplyKind::restore, 1), 3030}, {inventoryItem(SupplyKind::restore, -1), 3024},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InventoryLayout::SupplyCatalog::itemID(c.item), c.id) << c.id;
    }
}

TEST(InventoryLayout, TooltipNames) {
    using Catalog = InventoryLayout::SupplyCatalog;
    // A pack name that isn't empty wins over the built-in one, which carries the dose count for a
    // brew.
    EXPECT_EQ(Catalog::tooltipName(inventoryItem(SupplyKind::brew, 3), ""), "Saradomin brew(3)");
    EXPECT_EQ(Catalog::tooltipName(inventoryItem(SupplyKind::brew, 3), "Saradomin brew(3)"), "Saradomin brew(3)");
    EXPECT_EQ(Catalog::tooltipName(inventoryItem(SupplyKind::restore, 1), "Pack name"), "Pack name");
    EXPECT_EQ(Catalog::tooltipName(inventoryItem(SupplyKind::karambwan), ""), "Cooked karambwan");
    EXPECT_EQ(Catalog::tooltipName(inventoryItem(SupplyKind::shark), ""), "Shark");
}

TEST(InventoryLayout, TabsAndTheirNames) {
    const auto& rows = InventoryLayout::tabRows();
    EXPECT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[1].size(), 7u);
    EXPECT_EQ(rows[0][5], "inventory");
    EXPECT_EQ(InventoryLayout::tabDisplayName("worn-equipment"), "Worn Equipment");
    EXPECT_EQ(InventoryLayout::tabDisplayName("inventory"), "Inventory");
    // Empty pieces between hyphens are dropped, so leading, doubled and trailing hyphens add no
    // spaces.
    EXPECT_EQ(InventoryLayout::tabDisplayName("-chat--channel-"), "Chat Channel");
    EXPECT_EQ(InventoryLayout::tabDisplayName(""), "");
}

TEST(InventoryLayout, TooltipKeepsItsFloorAboveTheTopRow) {
    // The top row would put the text 10 px from the grid's top at scale 2; the floor holds it at 14.
    EXPECT_EQ(InventoryLayout::tooltipCentre(0, 2), std::make_pair(78.0, 14.0));
    // Lower rows float 7 × s above their cell.
    EXPECT_EQ(InventoryLayout::tooltipCentre(8, 1), std::make_pair(39.0, 77.0));
}

}  // namespace
}  // namespace orvane
