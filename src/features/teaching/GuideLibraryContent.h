#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/content/GameItem.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/teaching/GameGuide.h"
#include "records/teaching/GuideGearTier.h"

namespace orvane {

// What the guides section and the guide page show, without widgets.
class GuideLibraryContent {
public:
    static constexpr std::string_view inventoryCaption =
        "Starting layout, not a claim of one correct setup. Adapt quantities to your route.";
    static constexpr std::size_t inventoryColumns = 4;

    // The model's order; an empty text keeps every guide, otherwise the
    // title, summary or boss slug must contain it.
    static std::vector<GameGuide> filtered(const std::vector<GameGuide>& guides, std::string_view searchText);

    // "N hazards · M gear tiers · 4×R inventory", R the rows of four the
    // inventory fills, so a card never claims more than its guide holds.
    static std::string summaryLine(const GameGuide& guide);

    // "1. text", "2. text", … in order, equal texts kept.
    static std::vector<std::string> numberedRows(const std::vector<std::string>& rows);

    // Rows of four the inventory fills (28 → 7, 30 → 8).
    static std::size_t inventoryRows(std::size_t slots);

    // "Budget", "Mid", "Max".
    static std::string gearTierTitle(GuideGearTier tier);

    // The items the guide's gear tiers and inventory name, by slug: one pass
    // over the pack's list, keeping only what the page can draw. A repeated
    // slug keeps its first item.
    static std::map<std::string, GameItem> itemsBySlug(const std::vector<GameItem>& items, const GameGuide& guide);

    // Skill name → level of the snapshot; none without one. A repeated name keeps its first level.
    static std::optional<std::map<std::string, std::int64_t>> skillLevels(
        const std::optional<HiscoreSnapshot>& snapshot);
};

}  // namespace orvane
