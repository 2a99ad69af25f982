#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "features/palette/PaletteIndex.h"
#include "features/palette/PaletteItem.h"
#include "features/palette/PaletteSnapshot.h"

namespace orvane {

// The command palette's rows, built from the model's lists, and their
// ranking against the query.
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
    static constexpr int contentHitFloorScore = PaletteIndex::contentHitFloorScore;
    // The hits of an earlier text that the new text still finds, as the
    // search matches (each typed word begins a word of the name), kept on
    // screen until the new text's own answer arrives.
    static std::vector<GameSearchResult> hitsStillMatching(const std::vector<GameSearchResult>& hits,
                                                           std::string_view query);
    // At most 40 rows: build order for a blank query, else the matching rows
    // (and every content hit) by score, highest first, equal scores in build order.
    static std::vector<PaletteItem> results(const PaletteSnapshot& snapshot, std::string_view query);
    // Every row but the content hits, indexed once for as many queries as
    // come before the lists change.
    static PaletteIndex index(const PaletteSnapshot& snapshot);
    // The same rows as results() over the indexed lists and these hits.
    static std::vector<PaletteItem> results(const PaletteIndex& index, std::span<const GameSearchResult> hits,
                                            std::string_view query);
    // The rows of the hits the palette opens (items and bosses), in order.
    static std::vector<PaletteItem> hitRows(std::span<const GameSearchResult> hits);
    // The catalogue keys of the items among the hits.
    static std::unordered_set<std::string> foundItemKeys(std::span<const GameSearchResult> hits);

private:
    // Quests, goals, notes, items, clue steps, guides, slayer tasks; with
    // `itemKeys`, one per row: an item row's catalogue key, else empty.
    static std::vector<PaletteItem> listedItems(const PaletteSnapshot& snapshot, std::vector<std::string>* itemKeys);
};

}  // namespace orvane
