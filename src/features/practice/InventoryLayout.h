#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/DrillInventoryItem.h"
#include "sim/DrillPlayer.h"

namespace orvane {

// A rectangle of the side panels, in points from the panel's top-left corner.
struct PanelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double centreX() const { return x + width / 2.0; }
    double centreY() const { return y + height / 2.0; }
    friend bool operator==(const PanelRect&, const PanelRect&) = default;
};

// Where the drill's inventory panel puts its 28 slots, which item stands for
// each supply and what the panel's texts read. Pure values, no widgets.
struct InventoryLayout {
    static constexpr int slotCount = 28;
    static constexpr int columns = 4;
    static constexpr int gridWidth = 204;
    static constexpr int gridHeight = 275;
    static constexpr int tabWidth = 25;
    static constexpr int tabHeight = 27;
    static constexpr int tabGap = 2;
    static constexpr int stripToGridGap = 3;
    static constexpr int iconWidth = 36;
    static constexpr int iconHeight = 32;
    static constexpr int tooltipLift = 7;
    static constexpr std::string_view selectedTab = "inventory";

    // A filled slot holds its item; an empty one none.
    struct Slot {
        std::optional<DrillInventoryItem> supply;

        bool isEmpty() const { return !supply.has_value(); }
        friend bool operator==(const Slot&, const Slot&) = default;
    };

    // The game item shown for a supply, and the name used when the pack has none.
    struct SupplyCatalog {
        // A dose count of 1 to 3 picks that potion; anything else the four-dose one.
        static std::int64_t itemID(const DrillInventoryItem& item);
        static std::string_view fallbackName(DrillSupply::Kind kind);
        // The content item's name when it has one, else the fallback with "(doses)".
        static std::string tooltipName(const DrillInventoryItem& item, std::string_view contentName);
    };

    // Exactly 28 slots: a longer list cut, a shorter one padded with empty slots.
    static std::vector<Slot> slots(const DrillInventorySlots& items);
    // The cell of a slot at a pixel scale (below 1 counts as 1); outside 0 .. 27 the zero rectangle.
    static PanelRect cellFrame(std::int64_t index, int scale);
    // The centre of the hover text over a slot's cell: just above the cell,
    // never nearer the grid's top than the lift.
    static std::pair<double, double> tooltipCentre(std::int64_t index, int scale);

    // The two rows of interface tabs, 8 and 7, in the game's order.
    static const std::array<std::vector<std::string_view>, 2>& tabRows();
    // "worn-equipment" -> "Worn Equipment".
    static std::string tabDisplayName(std::string_view name);
};

}  // namespace orvane
