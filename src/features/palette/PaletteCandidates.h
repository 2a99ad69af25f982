#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "features/palette/PaletteItem.h"
#include "features/palette/PaletteSnapshot.h"

namespace orvane {

// The command palette's rows, built afresh from the model's lists on every
// read, and their ranking against the query.
class PaletteCandidates {
public:
    static constexpr std::size_t resultLimit = 40;
    static constexpr std::size_t routineStarterCap = 12;
    static constexpr std::size_t growthTimeWindow = 8;
    static constexpr std::size_t questCap = 80;
    static constexpr std::size_t goalCap = 20;
    static constexpr std::size_t noteCap = 20;
    static constexpr std::size_t itemCap = 40;
    static constexpr std::size_t noteSubtitleLength = 48;
    // As many hits as the content search gives by default.
    static constexpr std::int64_t contentSearchLimit = 50;

    // Fixed actions, tools, routine starters, open steps, grow timers.
    static std::vector<PaletteItem> actionItems(const PaletteSnapshot& snapshot);
    // "Open Today" … "Open Settings": one row per destination.
    static std::vector<PaletteItem> destinationItems();
    // Quests, goals, notes, items, clue steps, guides, slayer tasks, then the
    // items and bosses of the content search (an item row the search also
    // found gives way to the hit, which opens the entry itself).
    static std::vector<PaletteItem> entityItems(const PaletteSnapshot& snapshot);
    // Whether a row is a content search hit: the search matched it by word
    // beginnings, so it stays listed where the letters alone do not match.
    static bool isContentHit(const PaletteItem& item);
    // The score of a content hit whose texts the letters do not match.
    static constexpr int contentHitFloorScore = 0;
    // The hits of an earlier text that the new text still finds, as the
    // search matches (each typed word begins a word of the name), kept on
    // screen until the new text's own answer arrives.
    static std::vector<GameSearchResult> hitsStillMatching(const std::vector<GameSearchResult>& hits,
                                                           std::string_view query);
    // At most 40 rows: build order for a blank query, else the matching rows
    // (and every content hit) by score, highest first, equal scores in build order.
    static std::vector<PaletteItem> results(const PaletteSnapshot& snapshot, std::string_view query);
    static std::vector<PaletteItem> rank(std::vector<PaletteItem> candidates, std::string_view query);
};

}  // namespace orvane
