/*
 * Turns the snapshot's lists into palette rows, each pairing display texts with the action that
 * choosing it performs. Building an index joins the action, destination and listed rows in that
 * order, with a parallel list of item keys so that a search hit can replace the listed row of the
 * same item. Content hits stay out of the index and become rows per query, which lets one index
 * serve many queries. Scoring is left to PaletteIndex, and equal scores keep the order built here.
 */
#include "features/palette/PaletteCandidates.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>


#include "features/palette/PaletteRowText.h"
#include "foundation/GraphemeText.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

constexpr std::string_view middleDot = "\u00B7";

// There is no default case, so compilers that check switches over enums can point out a section
// added without a symbol. A value outside the listed ones falls through to an empty symbol.
std::string_view toolSymbol(ToolsSection section) {
    switch (section) {
        case ToolsSection::dpsCalculator:
            return "bolt.fill";
        case ToolsSection::prayerDrain:
            return "sparkles";
        case ToolsSection::moneyMaking:
            return "banknote";
        case ToolsSection::watchlist:
            return "chart.line.uptrend.xyaxis";
        case ToolsSection::bankValue:
            return "building.columns.fill";
        case ToolsSection::caPlanner:
            return "shield.lefthalf.filled";
        case ToolsSection::attempts:
            return "waveform.path.ecg";
        case ToolsSection::xpToTarget:
            return "chart.bar.fill";
        case ToolsSection::practice:
            return "figure.fencing";
    }
    return {};
}

// Marks the ids of content hits, and isContentHit() recognises them by it alone. No other row
// built here has an id with this start, and a new kind of row must keep clear of it too.
constexpr std::string_view contentHitPrefix = "found-";

// The row of a content search hit, for the kinds the palette opens.
std::optional<PaletteItem> contentHitRow(const GameSearchResult& hit) {
    std::string kind;
    std::string symbol;
    // Only these two entity types get a row; a hit of another type yields nothing and hitRows()
    // skips it.
    if (hit.entityType == "item_catalog") {
        kind = "Item";
        symbol = "shippingbox";
    } else if (hit.entityType == "boss") {
        kind = "Boss";
        symbol = "shield.fill";
    } else {
        return std::nullopt;
    }
    std::string title = PaletteRowText::readable(hit.name, hit.entityKey);
    std::string subtitle = std::string(kind).append(" \u00B7 Library");
    return PaletteItem{std::string(contentHitPrefix).append(hit.id()),
                       std::move(title),
                       std::move(subtitle),
                       std::move(symbol),
                       std::move(kind),
                       {PaletteAction::OpenCodex{hit}}};
}

// Whether every piece begins a word of the name: after anything but an ASCII
// letter or digit, as the full-text index splits words.
bool paletteNameHasEveryPiece(std::string_view name, const std::vector<std::string_view>& pieces) {
    // Pieces are tested independently, so their order in the query does not matter and two may
    // match the same word.
    for (const auto piece : pieces) {
        bool found = false;
        // An occurrence inside a word does not end the search: for "ring" in "string ring" the one
        // at 2 follows a letter, but the one at 7 follows a space and counts.
        for (auto at = name.find(piece); at != std::string_view::npos && !found; at = name.find(piece, at + 1)) {
            // Read as unsigned so that std::isalnum never gets a negative value. A byte of 0x80 or
            // more belongs to a non-ASCII character and does not count as a word boundary.
            const auto before = at == 0 ? ' ' : static_cast<unsigned char>(name[at - 1]);
            found = before < 0x80 && !std::isalnum(before);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

template <typename T>
std::span<const T> firstOf(std::span<const T> list, std::size_t cap) {
    // Clamped because span::first() requires a count within the list. The result is a view, so the
    // underlying list must outlive its use.
    return list.first(std::min(cap, list.size()));
}

}  // namespace

std::vector<PaletteItem> PaletteCandidates::actionItems(const PaletteSnapshot& snapshot) {
    using A = PaletteAction;
    std::vector<PaletteItem> items{
        {"action-audit",
         "Re-run account audit",
         "Refresh quick wins from your snapshot",
         "list.clipboard",
         "Action",
         {A::RunAudit{}}},
        {"action-export",
         "Export player data",
         "Save a portable JSON export",
         "square.and.arrow.up",
         "Action",
         {A::ExportData{}}},
        {"action-mini",
         "Toggle mini-panel",
         "Floating checklist beside RuneLite",
         "macwindow.on.rectangle",
         "Action",
         {A::ToggleMiniPanel{}}},
        {"action-add-note",
         "Add note",
         "Create a standalone pinned-capable note",
         "note.text",
         "Action",
         {A::AddNote{}}},
        {"action-max-hit",
         "Show max hit",
         "Open DPS calculator max-hit card",
         "number.square",
         "Action",
         {A::ShowMaxHit{}}},
    };

    for (const auto section : allToolsSections()) {
        items.push_back(
            {"open-tool-" + std::string(toString(section)),
             "Open tool: " + std::string(toolsSectionTitle(section)),
             "Tools " + std::string(middleDot) + " " + std::string(toolGroupTitle(toolsSectionGroup(section))),
             std::string(toolSymbol(section)),
             "Tool",
             {A::OpenTool{section}}});
    }

    // Starters are offered whatever the cadence and even for a routine already complete, unlike
    // the step rows below.
    for (const auto& routine : firstOf(snapshot.routines, routineStarterCap)) {
        items.push_back({"start-" + routine.id,
                         "Start routine " + routine.title,
                         "Expand on Today",
                         "checklist",
                         "Action",
                         {A::StartRoutine{routine.id}}});
    }

    for (const auto& routine : snapshot.routines) {
        if (routine.cadence == RoutineCadence::manual || routine.isCompleteForRun) {
            continue;
        }
        for (const auto& step : routine.steps) {
            if (step.isDone) {
                continue;
            }
            items.push_back({"mark-" + routine.id + "-" + step.id,
                             "Mark " + step.title + " done",
                             routine.title,
                             "checkmark.circle",
                             "Action",
                             {A::MarkStepDone{routine.id, step.id}}});
        }
    }

    // The window is cut before unverified entries are skipped, so it bounds the entries looked at,
    // not the rows. With ten entries of which the second and ninth are unverified, the first eight
    // are read and seven rows appear.
    for (const auto& growth : firstOf(snapshot.growthTimes, growthTimeWindow)) {
        if (!growth.isVerified) {
            continue;
        }
        items.push_back({"timer-" + growth.kind,
                         "Start timer " + growth.label,
                         growth.minutes
                             ? std::to_string(*growth.minutes) + (*growth.minutes == 1 ? " minute" : " minutes")
                             : "Unverified duration",
                         "timer",
                         "Action",
                         {A::StartTimer{growth.kind}}});
    }
    return items;
}

std::vector<PaletteItem> PaletteCandidates::destinationItems() {
    std::vector<PaletteItem> items;
    for (const auto destination : allRootDestinations()) {
        const std::string title(rootDestinationTitle(destination));
        items.push_back({std::string("open-page-").append(toString(destination)),
                         std::string("Open ").append(title),
                         std::nullopt,
                         std::string(rootDestinationSystemImage(destination)),
                         "Page",
                         {PaletteAction::Navigate{destination}}});
    }
    return items;
}

bool PaletteCandidates::isContentHit(const PaletteItem& item) { return item.id.starts_with(contentHitPrefix); }

std::vector<GameSearchResult> PaletteCandidates::hitsStillMatching(const std::vector<GameSearchResult>& hits,
                                                                   std::string_view query) {
    const std::string needle = unicodeLowercased(whitespace::trim(query));
    const auto pieces = whitespace::split(needle);
    std::vector<GameSearchResult> kept;
    // A blank query keeps nothing; without this return every hit would pass the test below, as
    // there would be no piece to fail it.
    if (pieces.empty()) {
        return kept;
    }
    // For "dr sw" the name "Dragon sword" is kept, because both pieces begin words, while "word"
    // would drop it.
    for (const auto& hit : hits) {
        if (paletteNameHasEveryPiece(unicodeLowercased(hit.name), pieces)) {
            kept.push_back(hit);
        }
    }
    return kept;
}

// Builds the rows in a fixed sequence that the key list mirrors: the key at position i belongs to
// row i. A list added before the items must come before the assign() below, and one added after
// them is covered by the final resize().
std::vector<PaletteItem> PaletteCandidates::listedItems(const PaletteSnapshot& snapshot,
                                                       std::vector<std::string>* itemKeys) {
    using A = PaletteAction;
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on `"literal" + std::string`.
    const std::string dot = std::string(" ").append(middleDot).append(" ");
    std::vector<PaletteItem> items;
    items.reserve(std::min(snapshot.quests.size(), questCap) + std::min(snapshot.goals.size(), goalCap) +
                  std::min(snapshot.notes.size(), noteCap) + std::min(snapshot.items.size(), itemCap) +
                  snapshot.clueSteps.size() + snapshot.guides.size() + snapshot.slayerTasks.size());

    for (const auto& quest : firstOf(snapshot.quests, questCap)) {
        items.push_back({"quest-" + quest.slug,
                         PaletteRowText::readable(quest.name, quest.slug),
                         "Quest" + dot + std::to_string(quest.questPoints) + " QP",
                         "scroll",
                         "Quest",
                         {A::Navigate{RootDestination::codex}}});
    }
    for (const auto& goal : firstOf(snapshot.goals, goalCap)) {
        items.push_back({"goal-" + goal.id,
                         PaletteRowText::readable(goal.title, "Untitled goal"),
                         "Goal",
                         "scope",
                         "Goal",
                         {A::Navigate{RootDestination::goals}}});
    }
    for (const auto& note : firstOf(snapshot.notes, noteCap)) {
        // The preview is cut by grapheme cluster, so a character made of several bytes stays
        // whole. A missing title and an empty one get the same placeholder.
        items.push_back({"note-" + note.id,
                         note.title && !note.title->empty() ? *note.title : "Untitled note",
                         GraphemeText::prefix(note.bodyMarkdown, noteSubtitleLength),
                         "note.text",
                         "Note",
                         {A::Navigate{RootDestination::today}}});
    }
    if (itemKeys != nullptr) {
        // Gives the quest, goal and note rows empty keys. With two quests, one goal and no notes
        // that makes three, so the first item's key lands at index 3, level with its row.
        itemKeys->assign(items.size(), std::string());
    }
    for (const auto& item : firstOf(snapshot.items, itemCap)) {
        items.push_back({"item-" + item.slug,
                         PaletteRowText::readable(item.name, item.slug),
                         "Item",
                         "shippingbox",
                         "Item",
                         {A::Navigate{RootDestination::codex}}});
        if (itemKeys != nullptr) {
            // Decimal text, since foundItemKeys() collects the hits' entityKey strings and the two
            // are compared as text.
            itemKeys->push_back(std::to_string(item.id));
        }
    }
    for (const auto& clue : snapshot.clueSteps) {
        std::string title = PaletteRowText::clueTitle(clue);
        // The braces evaluate left to right, so the title is copied into the row before the action
        // takes it by move; the guide and Slayer rows depend on the same order.
        items.push_back({"clue-" + clue.id,
                         title,
                         PaletteRowText::clueSubtitle(clue),
                         "map",
                         "Clue",
                         {A::OpenCodex{{"clue_step", clue.id, std::move(title)}}}});
    }
    for (const auto& guide : snapshot.guides) {
        std::string title = PaletteRowText::readable(guide.title, "Untitled guide");
        std::optional<std::string> summary;
        // A blank summary becomes no subtitle rather than an empty-looking one.
        if (!whitespace::isBlank(guide.summary)) {
            summary = guide.summary;
        }
        items.push_back({"guide-" + guide.id,
                         title,
                         std::move(summary),
                         "book.pages",
                         "Guide",
                         {A::OpenCodex{{"guide", guide.id, std::move(title)}}}});
    }
    for (const auto& task : snapshot.slayerTasks) {
        std::string title = PaletteRowText::readable(task.name, "Slayer task");
        items.push_back({"slayer-" + task.id,
                         title,
                         "Slayer " + std::to_string(task.slayerLevel),
                         "shield.lefthalf.filled",
                         "Slayer",
                         {A::OpenCodex{{"slayer_task", task.id, std::move(title)}}}});
    }
    if (itemKeys != nullptr) {
        // Pads with empty keys for the clue, guide and Slayer rows. Three empty keys, one item and
        // two clue steps give six keys for six rows.
        itemKeys->resize(items.size());
    }
    return items;
}

std::unordered_set<std::string> PaletteCandidates::foundItemKeys(std::span<const GameSearchResult> hits) {
    std::unordered_set<std::string> keys;
    for (const auto& hit : hits) {
        if (hit.entityType == "item_catalog") {
            keys.insert(hit.entityKey);
        }
    }
    return keys;
}

std::vector<PaletteItem> PaletteCandidates::hitRows(std::span<const GameSearchResult> hits) {
    std::vector<PaletteItem> rows;
    for (const auto& hit : hits) {
        if (auto row = contentHitRow(hit)) {
            rows.push_back(std::move(*row));
        }
    }
    return rows;
}

std::vector<PaletteItem> PaletteCandidates::entityItems(const PaletteSnapshot& snapshot) {
    std::vector<std::string> keys;
    auto listed = listedItems(snapshot, &keys);
    const auto found = foundItemKeys(snapshot.contentHits);
    std::vector<PaletteItem> items;
    items.reserve(listed.size() + snapshot.contentHits.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // An empty key marks a row that is not an item and stays regardless. An item row whose key
        // was found is dropped here and its hit row is appended below, so the item moves to the
        // end with the other hits.
        if (keys[i].empty() || !found.contains(keys[i])) {
            items.push_back(std::move(listed[i]));
        }
    }
    for (auto& row : hitRows(snapshot.contentHits)) {
        items.push_back(std::move(row));
    }
    return items;
}

PaletteIndex PaletteCandidates::index(const PaletteSnapshot& snapshot) {
    auto rows = actionItems(snapshot);
    auto destinations = destinationItems();
    rows.insert(rows.end(), std::make_move_iterator(destinations.begin()), std::make_move_iterator(destinations.end()));
    std::vector<std::string> keys;
    auto listed = listedItems(snapshot, &keys);
    // Must run before the listed rows are added, while rows.size() counts just the action and
    // destination rows. With 30 of those and 100 listed rows, 30 empty keys go in front and both
    // vectors end at 130.
    keys.insert(keys.begin(), rows.size(), std::string());
    rows.insert(rows.end(), std::make_move_iterator(listed.begin()), std::make_move_iterator(listed.end()));
    return PaletteIndex(std::move(rows), std::move(keys));
}

std::vector<PaletteItem> PaletteCandidates::results(const PaletteIndex& index, std::span<const GameSearchResult> hits,
                                                    std::string_view query) {
    return index.results(query, hitRows(hits), foundItemKeys(hits), resultLimit);
}

// Builds a whole index for a single query; callers with several queries over unchanged lists can
// keep one index and use the other overload.
std::vector<PaletteItem> PaletteCandidates::results(const PaletteSnapshot& snapshot, std::string_view query) {
    return results(index(snapshot), snapshot.contentHits, query);
}

}  // namespace orvane
