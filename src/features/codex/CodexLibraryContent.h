#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "features/codex/CodexLibrarySection.h"
#include "records/content/GameBoss.h"
#include "records/content/GameItem.h"
#include "records/content/GameSearchResult.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// What a palette request asks of the page: a section and, when set, the new search text.
struct CodexEntityRequestEffect {
    CodexLibrarySection section = CodexLibrarySection::items;
    std::string searchText;
    bool operator==(const CodexEntityRequestEffect&) const = default;
};

// The codex page's rules for the item and boss grids, its texts and requests.
class CodexLibraryContent {
public:
    static constexpr std::int64_t searchLimit = 50;
    static constexpr const char* title = "Library";
    static constexpr const char* subtitle = "Wiki-derived content, quest progress, diaries, and combat achievements.";
    static constexpr const char* unavailableTitle = "Content pack unavailable";
    static constexpr const char* loadingTitle = "Opening the bundled content pack";
    static constexpr const char* loadingMessage = "game.db always opens read-only.";
    static constexpr const char* attribution = "OSRS Wiki · CC BY-NC-SA 3.0";

    // An empty text lists everything; otherwise the entries whose slug one of
    // the hits of that type names, in list order, each once. Items are found
    // by name too: the pack indexes its tradeable catalogue (hits of type
    // "item_catalog", keyed by id) rather than every item, so an item is also
    // shown when a catalogue hit names its id or every word typed begins a
    // word of its name, whatever the case, as the content search matches.
    static std::vector<GameItem> filteredItems(const std::vector<GameItem>& items, const std::string& searchText,
                                               const std::vector<GameSearchResult>& hits);
    static std::vector<GameBoss> filteredBosses(const std::vector<GameBoss>& bosses, const std::string& searchText,
                                                const std::vector<GameSearchResult>& hits);
    // The same filters as the positions of the kept entries, so a grid can
    // filter its cards without copying the entries.
    static std::vector<std::size_t> filteredItemRows(const std::vector<GameItem>& items, const std::string& searchText,
                                                     const std::vector<GameSearchResult>& hits);
    // What filtering the items needs made once per catalogue: every name
    // lower-cased, and the rows each slug and id names.
    struct ItemSearchIndex {
        std::vector<std::string> foldedNames;
        std::unordered_map<std::string, std::vector<std::size_t>> rowsBySlug;
        std::unordered_map<std::int64_t, std::vector<std::size_t>> rowsByID;
        // The rows whose names answered the last few texts: a letter typed
        // looks only among the rows the text before it kept, and a letter
        // taken back finds its text answered already.
        struct NameMatches {
            std::string needle;
            std::vector<std::size_t> rows;
        };
        mutable std::vector<NameMatches> recentNameMatches;
    };
    static ItemSearchIndex itemSearchIndex(const std::vector<GameItem>& items);
    // The same filter over the index of `items`, as a grid keeps it from one
    // keystroke to the next.
    static std::vector<std::size_t> filteredItemRows(const std::vector<GameItem>& items, const ItemSearchIndex& index,
                                                     const std::string& searchText,
                                                     const std::vector<GameSearchResult>& hits);
    static std::vector<std::size_t> filteredBossRows(const std::vector<GameBoss>& bosses,
                                                     const std::string& searchText,
                                                     const std::vector<GameSearchResult>& hits);

    // "Members item" or "Free-to-play item".
    static std::string membersLine(bool members);
    // Each item card's second line, one per item: `membersLine`, and for an
    // item whose name another item shares, " · " and what tells it apart: the
    // variant its wiki address names (the section after "#", else the page's
    // own words past the name, as "A crate in the Lumber Yard"), or "ID 2724"
    // where that is no different from another item of the name.
    static std::vector<std::string> itemCardLines(const std::vector<GameItem>& items);
    // "Combat 126 · HP 255", "—" for a missing number.
    static std::string combatLine(const std::optional<std::int64_t>& combatLevel,
                                  const std::optional<std::int64_t>& hitpoints);
    // "Data & images: OSRS Wiki (<host>), CC BY-NC-SA 3.0"
    static std::string attributionFooter(const std::string& wikiHost);

    // The snapshot's levels by skill name (the first row of a repeated name); none without one.
    static std::optional<std::map<std::string, std::int64_t>> skillLevels(
        const std::optional<HiscoreSnapshot>& snapshot);

    // Clue steps and guides set their name as the search text, slayer tasks
    // an empty one; any other type asks nothing.
    static std::optional<CodexEntityRequestEffect> effectOf(const GameSearchResult& request);
};

}  // namespace orvane
