/*
 * Decides which items and bosses the library lists show, and writes their card texts. For items,
 * typed text works in two ways: the search hits passed in are looked up by slug or id, and the
 * item names are matched at word starts; bosses rely on the hits alone. Both give ascending row
 * numbers, from which the entry-returning versions copy. An ItemSearchIndex must come from the
 * same item list it is used with. It also remembers recent name matches, so keeping one index
 * between keystrokes makes the next search cheaper.
 */
#include "features/codex/CodexLibraryContent.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "features/wiki/URLComponents.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

// Collects the keys of one entity type only, since a key of another type could equal a slug by
// chance.
std::unordered_set<std::string> codexHitKeys(const std::vector<GameSearchResult>& hits, std::string_view type) {
    std::unordered_set<std::string> keys;
    for (const auto& hit : hits) {
        if (hit.entityType == type) {
            keys.insert(hit.entityKey);
        }
    }
    return keys;
}

// Keeps the entries' own order, not the ranking of the hits. With typed text and no hit of this
// type the result is empty, as names are not looked at here.
template <typename Entry>
std::vector<std::size_t> codexRowsBySlug(const std::vector<Entry>& entries, const std::string& searchText,
                                         const std::vector<GameSearchResult>& hits, std::string_view type) {
    std::vector<std::size_t> rows;
    rows.reserve(entries.size());
    const auto keys = searchText.empty() ? std::unordered_set<std::string>() : codexHitKeys(hits, type);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (searchText.empty() || keys.contains(entries[row].slug)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The rows must be positions in this same list; they are not checked against its size.
template <typename Entry>
std::vector<Entry> codexEntriesAt(const std::vector<Entry>& entries, const std::vector<std::size_t>& rows) {
    std::vector<Entry> kept;
    kept.reserve(rows.size());
    for (const std::size_t row : rows) {
        kept.push_back(entries[row]);
    }
    return kept;
}

// Whether the byte at `at` begins a word of `text`, as the full-text index
// splits words: after anything but an ASCII letter or digit (bytes of other
// letters count as letters).
bool startsWord(std::string_view text, std::size_t at) {
    if (at == 0) {
        return true;
    }
    // Punctuation breaks words too, so the "s" of "cake's" begins one. The unsigned cast keeps
    // isalnum defined and makes the 0x80 test work where char is signed.
    const auto before = static_cast<unsigned char>(text[at - 1]);
    return before < 0x80 && !std::isalnum(before);
}

// Whether every piece of the typed text begins a word of the name, as a
// content search matches; a letter inside a word would match nearly every
// item once a single letter is typed.
bool namesEveryPieceAtAWordStart(std::string_view name, const std::vector<std::string_view>& pieces) {
    for (const auto piece : pieces) {
        bool found = false;
        // A hit inside a word does not end the search. For "rune" in "prune rune", position 1
        // follows a letter and fails, then position 6 follows a space and counts.
        for (auto at = name.find(piece); at != std::string_view::npos && !found; at = name.find(piece, at + 1)) {
            found = startsWord(name, at);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// As many texts as a player types and takes back in one go.
constexpr std::size_t kRememberedNameMatches = 8;

// The rows whose folded names hold every piece at a word start. A text that
// extends a remembered one keeps a subset of its rows: each piece of the
// longer text starts where a piece of the shorter one starts.
const std::vector<std::size_t>& itemRowsNaming(const CodexLibraryContent::ItemSearchIndex& index,
                                               const std::string& needle,
                                               const std::vector<std::string_view>& pieces) {
    // Written through a const index, so one index must not be searched from two threads at once.
    // The returned reference points into this list and holds only until the next call changes it.
    auto& recent = index.recentNameMatches;
    const auto same = std::find_if(recent.begin(), recent.end(), [&](const auto& m) { return m.needle == needle; });
    if (same != recent.end()) {
        // Moves the reused entry to the back, which keeps the front as the one to drop next.
        std::rotate(same, same + 1, recent.end());
        return recent.back().rows;
    }
    const CodexLibraryContent::ItemSearchIndex::NameMatches* narrower = nullptr;
    for (const auto& remembered : recent) {
        // The longest remembered prefix has the fewest rows left to test: with "dr" and "drag"
        // remembered, "drago" starts from the rows of "drag".
        if (needle.starts_with(remembered.needle) && (narrower == nullptr || remembered.needle.size() > narrower->needle.size())) {
            narrower = &remembered;
        }
    }
    std::vector<std::size_t> rows;
    const auto consider = [&](std::size_t row) {
        if (row < index.foldedNames.size() && namesEveryPieceAtAWordStart(index.foldedNames[row], pieces)) {
            rows.push_back(row);
        }
    };
    if (narrower != nullptr) {
        for (const std::size_t row : narrower->rows) {
            consider(row);
        }
    } else {
        for (std::size_t row = 0; row < index.foldedNames.size(); ++row) {
            consider(row);
        }
    }
    // Dropping an entry has to wait until here, because narrower points into this list and the
    // loop above still reads its rows.
    if (recent.size() == kRememberedNameMatches) {
        recent.erase(recent.begin());
    }
    recent.push_back({needle, std::move(rows)});
    return recent.back().rows;
}

std::string codexNumberOrDash(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string("—");
}

}  // namespace

std::vector<GameItem> CodexLibraryContent::filteredItems(const std::vector<GameItem>& items,
                                                         const std::string& searchText,
                                                         const std::vector<GameSearchResult>& hits) {
    return codexEntriesAt(items, filteredItemRows(items, searchText, hits));
}

std::vector<GameBoss> CodexLibraryContent::filteredBosses(const std::vector<GameBoss>& bosses,
                                                          const std::string& searchText,
                                                          const std::vector<GameSearchResult>& hits) {
    return codexEntriesAt(bosses, filteredBossRows(bosses, searchText, hits));
}

std::vector<std::size_t> CodexLibraryContent::filteredItemRows(const std::vector<GameItem>& items,
                                                               const std::string& searchText,
                                                               const std::vector<GameSearchResult>& hits) {
    // Without text the index is never read, so an empty one will do. With text this builds a whole
    // index for a single call; repeated searches should keep one and use the overload that takes
    // it.
    return filteredItemRows(items, searchText.empty() ? ItemSearchIndex() : itemSearchIndex(items), searchText, hits);
}

// Slugs and ids map to lists of rows, so items sharing one are all found. Names are folded here
// once, the same way as the typed text later, or the two would not compare.
CodexLibraryContent::ItemSearchIndex CodexLibraryContent::itemSearchIndex(const std::vector<GameItem>& items) {
    ItemSearchIndex index;
    index.foldedNames.reserve(items.size());
    for (std::size_t row = 0; row < items.size(); ++row) {
        index.foldedNames.push_back(unicodeLowercased(items[row].name));
        index.rowsBySlug[items[row].slug].push_back(row);
        index.rowsByID[items[row].id].push_back(row);
    }
    return index;
}

// Row numbers in the index are positions in items. An index of another list would mark the wrong
// rows even where the range check in mark passes.
std::vector<std::size_t> CodexLibraryContent::filteredItemRows(const std::vector<GameItem>& items,
                                                               const ItemSearchIndex& index,
                                                               const std::string& searchText,
                                                               const std::vector<GameSearchResult>& hits) {
    std::vector<std::size_t> rows;
    rows.reserve(items.size());
    if (searchText.empty()) {
        for (std::size_t row = 0; row < items.size(); ++row) {
            rows.push_back(row);
        }
        return rows;
    }
    // The hits name a few rows; only those are looked up, not every item.
    std::vector<char> named(items.size(), 0);
    // One flag per row lets an item found by slug, id and name appear once, and the final pass
    // over the flags restores the order of items.
    const auto mark = [&named](const std::vector<std::size_t>& found) {
        for (const std::size_t row : found) {
            if (row < named.size()) {
                named[row] = 1;
            }
        }
    };
    for (const auto& hit : hits) {
        if (hit.entityType == "item") {
            if (const auto found = index.rowsBySlug.find(hit.entityKey); found != index.rowsBySlug.end()) {
                mark(found->second);
            }
        } else if (hit.entityType == "item_catalog") {
            std::int64_t id = 0;
            const auto& key = hit.entityKey;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            // The whole key must be a number: "42" is looked up, while "42x" stops early and is
            // ignored, as is a value too large for 64 bits.
            if (error == std::errc() && end == key.data() + key.size()) {
                if (const auto found = index.rowsByID.find(id); found != index.rowsByID.end()) {
                    mark(found->second);
                }
            }
        }
    }
    const std::string needle = unicodeLowercased(searchText);
    const auto pieces = whitespace::split(needle);
    // Text of spaces alone has no pieces, and an empty list would match every name, so only the
    // hits count then.
    if (!pieces.empty()) {
        mark(itemRowsNaming(index, needle, pieces));
    }
    for (std::size_t row = 0; row < items.size(); ++row) {
        if (named[row] != 0) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<std::size_t> CodexLibraryContent::filteredBossRows(const std::vector<GameBoss>& bosses,
                                                               const std::string& searchText,
                                                               const std::vector<GameSearchResult>& hits) {
    return codexRowsBySlug(bosses, searchText, hits, "boss");
}

std::string CodexLibraryContent::membersLine(bool members) { return members ? "Members item" : "Free-to-play item"; }

namespace {

// The words a wiki address adds to an item's name: its section ("#Broken"),
// else its page title past the name ("Clue_scroll_(hard)_-_A_crate…"); empty
// when it adds none.
std::string wikiVariant(const std::string& name, const std::string& wikiURL) {
    const auto words = [](std::string_view encoded) {
        std::string text = URLComponents::percentDecoded(encoded);
        std::replace(text.begin(), text.end(), '_', ' ');
        return text;
    };
    // A section with text wins over the page title. A bare "#" at the end is passed over, and the
    // title is read up to it.
    const auto hash = wikiURL.find('#');
    if (hash != std::string::npos && hash + 1 < wikiURL.size()) {
        return words(std::string_view(wikiURL).substr(hash + 1));
    }
    const auto page = wikiURL.find("/w/");
    if (page == std::string::npos) {
        return {};
    }
    // Without a "#", hash is npos and the huge length makes substr run to the end. The min keeps
    // the unsigned subtraction from wrapping.
    std::string title = words(std::string_view(wikiURL).substr(page + 3, hash - std::min(hash, page + 3)));
    if (title == name) {
        return {};
    }
    // Only the name as whole words: "Cake's (tin)" keeps its "Cake".
    if (title.starts_with(name) && title.size() > name.size() && title[name.size()] == ' ') {
        // For the name "Clue scroll", the title "Clue scroll - A crate" leaves "A crate". If only
        // separators follow the name, nothing is left and the variant is empty.
        title.erase(0, name.size());
        const auto start = title.find_first_not_of(" -:,");
        title = start == std::string::npos ? std::string() : title.substr(start);
    }
    return title;
}

}  // namespace

// Gives one line per item, in the order of items. Items that share a name get an extra part to
// tell them apart. The map's keys are views of the names in items, and its unspecified order does
// no harm because lines are written by position.
std::vector<std::string> CodexLibraryContent::itemCardLines(const std::vector<GameItem>& items) {
    std::unordered_map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < items.size(); ++i) {
        byName[items[i].name].push_back(i);
    }
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (const auto& item : items) {
        lines.push_back(membersLine(item.members));
    }
    for (const auto& [name, group] : byName) {
        if (group.size() < 2) {
            continue;
        }
        std::vector<std::string> variants;
        std::unordered_map<std::string, int> uses;
        // All uses are counted before any line is extended, since the first item of a group cannot
        // know whether a later one has the same variant.
        for (const std::size_t i : group) {
            variants.push_back(wikiVariant(items[i].name, items[i].wikiURL));
            ++uses[variants.back()];
        }
        for (std::size_t k = 0; k < group.size(); ++k) {
            const GameItem& item = items[group[k]];
            // Of three namesakes with the variants "Broken", "Full" and "Full", the first shows
            // "Broken" and the other two their ids. An empty variant falls back to the id as well.
            const bool tells = !variants[k].empty() && uses[variants[k]] == 1;
            lines[group[k]] += " · " + (tells ? variants[k] : "ID " + std::to_string(item.id));
        }
    }
    return lines;
}

std::string CodexLibraryContent::combatLine(const std::optional<std::int64_t>& combatLevel,
                                            const std::optional<std::int64_t>& hitpoints) {
    // Each number is replaced on its own, so a known level of 100 without hitpoints reads "Combat
    // 100 · HP —".
    return "Combat " + codexNumberOrDash(combatLevel) + " · HP " + codexNumberOrDash(hitpoints);
}

std::string CodexLibraryContent::attributionFooter(const std::string& wikiHost) {
    return "Data & images: OSRS Wiki (" + wikiHost + "), CC BY-NC-SA 3.0";
}

std::optional<std::map<std::string, std::int64_t>> CodexLibraryContent::skillLevels(
    const std::optional<HiscoreSnapshot>& snapshot) {
    // No snapshot gives nullopt, which callers can tell from the empty map of a snapshot without
    // skills.
    if (!snapshot) {
        return std::nullopt;
    }
    std::map<std::string, std::int64_t> levels;
    for (const auto& skill : snapshot->skills) {
        // emplace keeps the first level if a skill name occurs twice.
        levels.emplace(skill.name, skill.level);
    }
    return levels;
}

// Maps a requested search result to the section to open, carrying its name along except for slayer
// tasks.
std::optional<CodexEntityRequestEffect> CodexLibraryContent::effectOf(const GameSearchResult& request) {
    if (request.entityType == "clue_step") {
        return CodexEntityRequestEffect{CodexLibrarySection::clues, request.name};
    }
    if (request.entityType == "guide") {
        return CodexEntityRequestEffect{CodexLibrarySection::guides, request.name};
    }
    if (request.entityType == "slayer_task") {
        return CodexEntityRequestEffect{CodexLibrarySection::slayer, std::string()};
    }
    // Items and bosses found by the palette's search: their grid, searched for the name.
    if (request.entityType == "item_catalog") {
        return CodexEntityRequestEffect{CodexLibrarySection::items, request.name};
    }
    if (request.entityType == "boss") {
        return CodexEntityRequestEffect{CodexLibrarySection::bosses, request.name};
    }
    // Types not listed above, "item" among them, have no effect here, so callers must handle an
    // empty result.
    return std::nullopt;
}

}  // namespace orvane
