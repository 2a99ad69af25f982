/*
 * Turns the drill's inventory into what its panel shows, holding no state. A slot index becomes a
 * cell by row and column, and the tooltip is placed from that same cell, so the two stay aligned
 * when the grid changes. Supplies map to item ids and names by kind and doses, and tab slugs
 * become titles.
 */
#include "features/practice/InventoryLayout.h"

#include <algorithm>

namespace orvane {

std::int64_t InventoryLayout::SupplyCatalog::itemID(const DrillInventoryItem& item) {
    const std::int64_t doses =
        item.dosesRemaining && *item.dosesRemaining >= 1 && *item.dosesRemaining <= 3 ? *item.dosesRemaining : 4;
    switch (item.kind) {
        case DrillSupply::Kind::shark:
            return 385;
        case DrillSupply::Kind::karambwan:
            return 3144;
        case DrillSupply::Kind::brew:
            // 6685 (4) down to 6691 (1): the game numbers each dose two apart.
            return 6685 + 2 * (4 - doses);
        case DrillSupply::Kind::restore:
            // Restores use the same spacing as brews: three doses give 3026, one dose 3030.
            return 3024 + 2 * (4 - doses);
    }
    // Reached only by a kind value outside the cases above, which is then shown as a shark, as in
    // fallbackName().
    return 385;
}

std::string_view InventoryLayout::SupplyCatalog::fallbackName(DrillSupply::Kind kind) {
    switch (kind) {
        case DrillSupply::Kind::shark:
            return "Shark";
        case DrillSupply::Kind::karambwan:
            return "Cooked karambwan";
        case DrillSupply::Kind::brew:
            return "Saradomin brew";
        case DrillSupply::Kind::restore:
            return "Super restore";
    }
    return "Shark";
}

std::string InventoryLayout::SupplyCatalog::tooltipName(const DrillInventoryItem& item, std::string_view contentName) {
    if (!contentName.empty()) {
        return std::string(contentName);
    }
    std::string name(fallbackName(item.kind));
    // Prints the count as stored, not the one itemID() settles on, and with no space: "Saradomin
    // brew(3)". A supply without a count gets the bare name.
    if (item.dosesRemaining) {
        name += "(" + std::to_string(*item.dosesRemaining) + ")";
    }
    return name;
}

std::vector<InventoryLayout::Slot> InventoryLayout::slots(const DrillInventorySlots& items) {
    std::vector<Slot> made;
    // The cutting and padding to the fixed length happen in DrillPlayer, so the panel follows the
    // simulation's own slot order.
    for (const auto& item : DrillPlayer::normalizedInventorySlots(items)) {
        made.push_back(Slot{item});
    }
    return made;
}

PanelRect InventoryLayout::cellFrame(std::int64_t index, int scale) {
    if (index < 0 || index >= slotCount) {
        return {};
    }
    const double s = std::max(scale, 1);
    // Slots run left to right, then down. Index 5 at scale 2 is column 1, row 1, so its cell
    // starts at x 120, y 96 and measures 84 by 72.
    const auto column = static_cast<double>(index % columns);
    const auto row = static_cast<double>(index / columns);
    return {s * (18 + 42 * column), s * (12 + 36 * row), 42 * s, 36 * s};
}

std::pair<double, double> InventoryLayout::tooltipCentre(std::int64_t index, int scale) {
    const PanelRect cell = cellFrame(index, scale);
    const double lift = static_cast<double>(tooltipLift) * scale;
    // The limit matters in the top row: at scale 1 its cell starts at 12, and 12 - 7 = 5 is raised
    // to 7. The second row gives 48 - 7 = 41.
    return {cell.centreX(), std::max(cell.y - lift, lift)};
}

const std::array<std::vector<std::string_view>, 2>& InventoryLayout::tabRows() {
    static const std::array<std::vector<std::string_view>, 2> rows{
        std::vector<std::string_view>{"combat", "skills", "character-summary", "quest-list", "achievement-diaries",
                                      "inventory", "worn-equipment", "prayer"},
        std::vector<std::string_view>{"spellbook", "chat-channel", "friends", "account-management", "logout",
                                      "settings", "music"}};
    return rows;
}

std::string InventoryLayout::tabDisplayName(std::string_view name) {
    std::string shown;
    std::size_t start = 0;
    while (start <= name.size()) {
        // With no dash left, find() gives npos and min() turns it into the end of the name, so the
        // last word is taken and start then passes the end, stopping the loop. Empty pieces are
        // skipped, so doubled or trailing dashes add no spaces.
        const std::size_t dash = std::min(name.find('-', start), name.size());
        std::string piece(name.substr(start, dash - start));
        if (!piece.empty()) {
            // Tab names are ASCII slugs, so the first byte is the first character.
            if (piece[0] >= 'a' && piece[0] <= 'z') {
                piece[0] = static_cast<char>(piece[0] - 'a' + 'A');
            }
            shown += shown.empty() ? piece : " " + piece;
        }
        start = dash + 1;
    }
    return shown;
}

}  // namespace orvane
