#include "features/practice/InventoryLayout.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Kind = DrillSupply::Kind;

DrillInventoryItem item(Kind kind, std::optional<std::int64_t> doses = std::nullopt) {
    return DrillInventoryItem{kind, doses};
}

TEST(InventoryLayout, SlotsAreAlwaysTwentyEight) {
    const DrillInventorySlots thirty(30, item(Kind::shark));
    EXPECT_EQ(InventoryLayout::slots(thirty).size(), 28u);

    DrillInventorySlots five{item(Kind::shark),   item(Kind::karambwan),  std::nullopt,
                             item(Kind::brew, 3), item(Kind::restore, 1), item(Kind::shark)};
    const auto slots = InventoryLayout::slots(five);
    ASSERT_EQ(slots.size(), 28u);
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot.isEmpty(); }), 5);
    EXPECT_TRUE(slots[2].isEmpty());
    EXPECT_EQ(slots[3].supply, item(Kind::brew, 3));
    EXPECT_TRUE(slots[27].isEmpty());
}

TEST(InventoryLayout, SlotEqualityComparesKindAndDoses) {
    EXPECT_EQ(InventoryLayout::Slot{}, InventoryLayout::Slot{});
    EXPECT_EQ(InventoryLayout::Slot{item(Kind::brew, 2)}, InventoryLayout::Slot{item(Kind::brew, 2)});
    EXPECT_NE(InventoryLayout::Slot{item(Kind::brew, 2)}, InventoryLayout::Slot{item(Kind::brew, 3)});
    EXPECT_NE(InventoryLayout::Slot{item(Kind::brew)}, InventoryLayout::Slot{item(Kind::restore)});
    EXPECT_NE(InventoryLayout::Slot{}, InventoryLayout::Slot{item(Kind::shark)});
}

TEST(InventoryLayout, CellFrames) {
    struct Case {
        std::int64_t index;
        int scale;
        PanelRect expected;
    };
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
    const Case cases[] = {
        {item(Kind::shark), 385},       {item(Kind::karambwan, 2), 3144}, {item(Kind::brew, 4), 6685},
        {item(Kind::brew, 3), 6687},    {item(Kind::brew, 2), 6689},      {item(Kind::brew, 1), 6691},
        {item(Kind::brew), 6685},       {item(Kind::brew, 0), 6685},      {item(Kind::brew, 5), 6685},
        {item(Kind::restore, 4), 3024}, {item(Kind::restore, 3), 3026},   {item(Kind::restore, 2), 3028},
        {item(Kind::restore, 1), 3030}, {item(Kind::restore, -1), 3024},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InventoryLayout::SupplyCatalog::itemID(c.item), c.id) << c.id;
    }
}

TEST(InventoryLayout, TooltipNames) {
    using Catalog = InventoryLayout::SupplyCatalog;
    EXPECT_EQ(Catalog::tooltipName(item(Kind::brew, 3), ""), "Saradomin brew(3)");
    EXPECT_EQ(Catalog::tooltipName(item(Kind::brew, 3), "Saradomin brew(3)"), "Saradomin brew(3)");
    EXPECT_EQ(Catalog::tooltipName(item(Kind::restore, 1), "Pack name"), "Pack name");
    EXPECT_EQ(Catalog::tooltipName(item(Kind::karambwan), ""), "Cooked karambwan");
    EXPECT_EQ(Catalog::tooltipName(item(Kind::shark), ""), "Shark");
}

TEST(InventoryLayout, TabsAndTheirNames) {
    const auto& rows = InventoryLayout::tabRows();
    EXPECT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[1].size(), 7u);
    EXPECT_EQ(rows[0][5], "inventory");
    EXPECT_EQ(InventoryLayout::tabDisplayName("worn-equipment"), "Worn Equipment");
    EXPECT_EQ(InventoryLayout::tabDisplayName("inventory"), "Inventory");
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
