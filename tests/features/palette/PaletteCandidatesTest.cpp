/*
 * Checks how the command palette turns the model's lists into rows and answers a typed query from
 * them. A Fixture supplies more entries than the palette will list, and its snapshot goes to
 * actionItems, entityItems or results. Rows have a fixed build order, which is what a blank query
 * shows and what settles ties between equal scores. Later tests add hits from the content search,
 * which replace or join the listed rows, and compare a prebuilt index with rows made afresh for
 * each key.
 */
#include "features/palette/PaletteCandidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/GraphemeText.h"
#include "foundation/Utf8Validation.h"
#include "support/RecordBuilders.h"

namespace orvane {
namespace {

using A = PaletteAction;
using namespace orvane::testing;

std::vector<std::string> ids(const std::vector<PaletteItem>& items) {
    std::vector<std::string> result;
    for (const auto& item : items) {
        result.push_back(item.id);
    }
    return result;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::size_t countWithPrefix(const std::vector<PaletteItem>& items, const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(
        items.begin(), items.end(), [&](const PaletteItem& item) { return startsWith(item.id, prefix); }));
}

// Step ids restart at s0 for each routine, so the same step id occurs in several routines and a
// row id has to carry the routine's id as well.
PlayerRoutine routine(std::string id, RoutineCadence cadence, bool complete, std::vector<bool> stepsDone,
                      bool archived = false) {
    PlayerRoutine r;
    r.id = id;
    r.title = "Routine " + id;
    r.cadence = cadence;
    r.isCompleteForRun = complete;
    r.isArchived = archived;
    for (std::size_t i = 0; i < stepsDone.size(); ++i) {
        r.steps.push_back(makeStep("s" + std::to_string(i), "Step " + std::to_string(i), stepsDone[i]));
    }
    return r;
}

// A model state large enough to hit every cap.
struct Fixture {
    std::vector<PlayerRoutine> routines;
    std::vector<GameGrowthTime> growthTimes;
    std::vector<GameQuest> quests;
    std::vector<PlayerGoal> goals;
    std::vector<PlayerNote> notes;
    std::vector<GameItem> items;
    std::vector<GameClueStep> clueSteps;
    std::vector<GameGuide> guides;
    std::vector<GameSlayerTask> slayerTasks;

    // Each of the first six lists exceeds its cap: 14 routines for 12 rows, 10 growth times for 8,
    // 90 quests for 80, 25 goals and 25 notes for 20 each, and 50 items for 40. The routines have
    // no steps, so they add no rows for marking steps and the positions checked later stay simple.
    Fixture() {
        for (int i = 0; i < 14; ++i) {
            routines.push_back(routine("r" + std::to_string(i), RoutineCadence::daily, false, {}));
        }
        for (int i = 0; i < 10; ++i) {
            growthTimes.push_back(makeGrowthTime("g" + std::to_string(i), "Growth " + std::to_string(i), 45, true));
        }
        for (int i = 0; i < 90; ++i) {
            quests.push_back(makeQuest("q" + std::to_string(i), "Quest " + std::to_string(i), 2));
        }
        for (int i = 0; i < 25; ++i) {
            goals.push_back(makeGoal("goal" + std::to_string(i), "Goal " + std::to_string(i)));
        }
        for (int i = 0; i < 25; ++i) {
            notes.push_back(makeNote("n" + std::to_string(i), "Note " + std::to_string(i)));
        }
        for (int i = 0; i < 50; ++i) {
            items.push_back(makeItem("i" + std::to_string(i), "Item " + std::to_string(i)));
        }
        // One clue step, one guide and one slayer task are enough, as they serve to check the
        // order of the last families and their texts.
        clueSteps.push_back(makeClueStep("c1", ClueStepKind::coordinate, "00 degrees", "Varrock"));
        guides.push_back(makeGuide("zulrah", "Zulrah", "Snake"));
        slayerTasks.push_back(makeSlayerTask("abyssal", "Abyssal demons", 85));
    }

    // The empty last member stands for the content search hits; tests that need hits set them on
    // the returned snapshot.
    PaletteSnapshot snapshot() const {
        return {routines, growthTimes, quests, goals, notes, items, clueSteps, guides, slayerTasks, {}};
    }
};

TEST(PaletteCandidates, FixedActionsThenToolsOpenEveryList) {
    // An empty snapshot still gives these 14 rows, five fixed actions and nine tools, because they
    // do not depend on the player's data.
    const auto actions = PaletteCandidates::actionItems({});
    const std::vector<std::string> expected{"action-audit",          "action-export",         "action-mini",
                                            "action-add-note",       "action-max-hit",        "open-tool-dpsCalculator",
                                            "open-tool-prayerDrain", "open-tool-moneyMaking", "open-tool-watchlist",
                                            "open-tool-bankValue",   "open-tool-caPlanner",   "open-tool-attempts",
                                            "open-tool-xpToTarget",  "open-tool-practice"};
    EXPECT_EQ(ids(actions), expected);
    // Index 8 is the fourth tool, after the five fixed actions and three other tools.
    EXPECT_EQ(actions[8].title, "Open tool: GE watchlist");
    EXPECT_EQ(actions[8].subtitle, "Tools \u00B7 Economy");
    EXPECT_EQ(actions[8].kindLabel, "Tool");
    EXPECT_EQ(actions[8].action, (PaletteAction{A::OpenTool{ToolsSection::watchlist}}));
    EXPECT_EQ(actions[2].title, "Toggle mini-panel");
}

TEST(PaletteCandidates, CapsEachFamily) {
    const Fixture f;
    const auto actions = PaletteCandidates::actionItems(f.snapshot());
    const auto entities = PaletteCandidates::entityItems(f.snapshot());
    EXPECT_EQ(countWithPrefix(actions, "start-"), 12u);
    EXPECT_EQ(countWithPrefix(actions, "timer-"), 8u);
    EXPECT_EQ(countWithPrefix(entities, "quest-"), 80u);
    EXPECT_EQ(countWithPrefix(entities, "goal-"), 20u);
    EXPECT_EQ(countWithPrefix(entities, "note-"), 20u);
    EXPECT_EQ(countWithPrefix(entities, "item-"), 40u);
    // Beyond its cap a quest is never listed, whatever the query.
    const auto found = PaletteCandidates::results(f.snapshot(), "quest 85");
    // Quest 85 lies past the 80 that are listed, so even a query naming it exactly cannot bring it
    // up: the cap applies before the matching.
    EXPECT_EQ(std::count_if(found.begin(), found.end(), [](const PaletteItem& i) { return i.id == "quest-q85"; }), 0);
    // The families follow one another in build order.
    const auto all = ids(entities);
    // The caps give the positions: 80 quests, then 20 goals from 80, 20 notes from 100 and 40
    // items from 120, with the three single rows at the end.
    EXPECT_EQ(all.front(), "quest-q0");
    EXPECT_EQ(all[80], "goal-goal0");
    EXPECT_EQ(all[100], "note-n0");
    EXPECT_EQ(all[120], "item-i0");
    const std::vector<std::string> tail(all.end() - 3, all.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"clue-c1", "guide-zulrah", "slayer-abyssal"}));
}

TEST(PaletteCandidates, BlankQueryGivesTheFirstFortyInBuildOrder) {
    const Fixture f;
    // Spaces, tabs and line breaks alone count as blank, so they must not be matched as text.
    for (const char* query : {"", "   ", " \n\t "}) {
        const auto results = PaletteCandidates::results(f.snapshot(), query);
        ASSERT_EQ(results.size(), 40u);
        EXPECT_EQ(results[0].id, "action-audit");
        // The 14 fixed and tool rows come first, so the first routine is at index 14.
        EXPECT_EQ(results[14].id, "start-r0");
    }
}

TEST(PaletteCandidates, RankingKeepsTheFortyBestAndBuildOrderOnTies) {
    const Fixture f;
    // Every tool row scores 85 through its kind label and keeps tab order.
    const auto tools = PaletteCandidates::results(f.snapshot(), "Tool ");
    // Stops the test when there are too few rows, since the loop below reads nine of them by
    // index.
    ASSERT_GE(tools.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(tools[i].id, "open-tool-" + std::string(toString(allToolsSections()[i])));
    }
    // "e" matches far more than forty rows; the forty kept are sorted by score.
    const auto many = PaletteCandidates::results(f.snapshot(), "e");
    EXPECT_EQ(many.size(), 40u);
    // Symbol names and ids never match.
    EXPECT_TRUE(PaletteCandidates::results(f.snapshot(), "shippingbox").empty());
    EXPECT_TRUE(PaletteCandidates::results(f.snapshot(), "abyssal-").empty());
}

TEST(PaletteCandidates, QueryAndTextsAreLowerCasedBeyondASCII) {
    Fixture f;
    // These letters take two bytes each in UTF-8, so lowering only ASCII would leave them as they
    // are. The queries come in both cases because the typed text and the row's text must be folded
    // in the same way to meet.
    f.quests = {makeQuest("ael", "\u00C6LDRA \u00C9CLAT", 1), makeQuest("ohm", "\u03A9MEGA", 1)};
    for (const auto& [query, id] : {std::pair{"\u00E6ld", "quest-ael"}, std::pair{"\u00C6LD", "quest-ael"},
                                    std::pair{"\u00E9cl", "quest-ael"}, std::pair{"\u03C9me", "quest-ohm"}}) {
        const auto results = PaletteCandidates::results(f.snapshot(), query);
        ASSERT_FALSE(results.empty()) << query;
        EXPECT_EQ(results.front().id, id) << query;
    }
}

TEST(PaletteCandidates, StepRowsOnlyForOpenStepsOfDueRoutines) {
    Fixture f;
    // Each routine tests one condition: a step already done, a manual cadence, a run already
    // complete, and an archived routine.
    f.routines = {
        routine("daily", RoutineCadence::daily, false, {true, false, false}),
        routine("manual", RoutineCadence::manual, false, {false}),
        routine("done", RoutineCadence::weekly, true, {false}),
        routine("archived", RoutineCadence::weekly, false, {false}, true),
    };
    const auto actions = PaletteCandidates::actionItems(f.snapshot());
    std::vector<std::string> steps;
    for (const auto& item : actions) {
        if (startsWith(item.id, "mark-")) {
            steps.push_back(item.id);
        }
    }
    // Step s0 of the daily routine is done and drops out. The manual and the completed routine
    // give no step rows, while the archived one still does, since archiving is not part of the
    // condition.
    EXPECT_EQ(steps, (std::vector<std::string>{"mark-daily-s1", "mark-daily-s2", "mark-archived-s0"}));
    // Start rows follow no such condition: all four routines have one, the completed and the
    // archived included.
    EXPECT_EQ(countWithPrefix(actions, "start-"), 4u);
    const auto step =
        std::find_if(actions.begin(), actions.end(), [](const auto& i) { return i.id == "mark-daily-s1"; });
    EXPECT_EQ(step->title, "Mark Step 1 done");
    EXPECT_EQ(step->subtitle, "Routine daily");
    EXPECT_EQ(step->action, (PaletteAction{A::MarkStepDone{"daily", "s1"}}));
}

TEST(PaletteCandidates, GrowTimersLookAtTheFirstEightOnly) {
    Fixture f;
    f.growthTimes.clear();
    for (int i = 0; i < 10; ++i) {
        // Entry 1 has no duration and entry 2 gets false as its last argument, which is what keeps
        // it out of the rows.
        f.growthTimes.push_back(makeGrowthTime("g" + std::to_string(i), "G" + std::to_string(i),
                                               i == 1 ? std::nullopt : std::optional<std::int64_t>(45), i != 2));
    }
    const auto actions = PaletteCandidates::actionItems(f.snapshot());
    std::vector<std::string> timers;
    for (const auto& item : actions) {
        if (startsWith(item.id, "timer-")) {
            timers.push_back(item.id + "|" + item.subtitle.value_or(""));
        }
    }
    // The cut to eight comes before the filter, so dropping g2 leaves seven rows and g8 does not
    // move up to fill the gap. A missing duration does not remove a row; it only changes the
    // subtitle.
    EXPECT_EQ(timers, (std::vector<std::string>{"timer-g0|45 minutes", "timer-g1|Unverified duration",
                                                "timer-g3|45 minutes", "timer-g4|45 minutes", "timer-g5|45 minutes",
                                                "timer-g6|45 minutes", "timer-g7|45 minutes"}));
}

TEST(PaletteCandidates, EntityTexts) {
    Fixture f;
    // An empty title and a missing one are separate cases that must read the same.
    f.notes = {makeNote("blank", "", std::string(100, 'x')), makeNote("none", std::nullopt, "short")};
    // 60 characters, each two or more bytes, so a byte cut would break one.
    std::string accented;
    for (int i = 0; i < 60; ++i) {
        // Even positions are a letter plus a combining accent, two code points that show as one
        // character; odd ones are a single code point. Bytes, code points and characters therefore
        // all give different counts.
        accented += (i % 2 == 0) ? "e\u0301" : "\u00DF";
    }
    f.notes.push_back(makeNote("accents", "Accents", accented));
    const auto entities = PaletteCandidates::entityItems(f.snapshot());
    const auto find = [&](const std::string& id) {
        // Returns a copy of the row. The id has to be in the list, because the result of the
        // search is dereferenced without a check.
        return *std::find_if(entities.begin(), entities.end(), [&](const auto& i) { return i.id == id; });
    };
    EXPECT_EQ(find("note-blank").title, "Untitled note");
    EXPECT_EQ(find("note-blank").subtitle, std::string(48, 'x'));
    EXPECT_EQ(find("note-none").title, "Untitled note");
    EXPECT_EQ(find("note-none").subtitle, "short");
    // Held by value, since the row returned by find is gone at the end of this statement.
    const auto cut = *find("note-accents").subtitle;
    EXPECT_TRUE(isValidUtf8(cut));
    // The limit is 48 characters as a reader sees them: 48 bytes would hold only 19 of these and
    // 48 code points only 32.
    EXPECT_EQ(GraphemeText::count(cut), 48u);
    EXPECT_EQ(find("quest-q0").subtitle, "Quest \u00B7 2 QP");
    EXPECT_EQ(find("clue-c1").subtitle, "Coordinate \u00B7 Varrock");
    // The entry is named by its kind, its key and its title, and for a clue step the title is the
    // clue text.
    EXPECT_EQ(find("clue-c1").action, (PaletteAction{A::OpenCodex{{"clue_step", "c1", "00 degrees"}}}));
    EXPECT_EQ(find("guide-zulrah").action, (PaletteAction{A::OpenCodex{{"guide", "zulrah", "Zulrah"}}}));
    EXPECT_EQ(find("slayer-abyssal").subtitle, "Slayer 85");
    EXPECT_EQ(find("slayer-abyssal").action,
              (PaletteAction{A::OpenCodex{{"slayer_task", "abyssal", "Abyssal demons"}}}));
    // Listed items and notes lead to a whole section instead of a single entry: items to the
    // codex, notes to today.
    EXPECT_EQ(find("item-i0").action, (PaletteAction{A::Navigate{RootDestination::codex}}));
    EXPECT_EQ(find("note-none").action, (PaletteAction{A::Navigate{RootDestination::today}}));
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The pointer refers into the vector passed in, so that vector must be a named one that outlives
// it. A missing id gives null, which lets tests check for absence as well.
const PaletteItem* firstWithID(const std::vector<PaletteItem>& items, const std::string& id) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const PaletteItem& i) { return i.id == id; });
    return it == items.end() ? nullptr : &*it;
}

TEST(PaletteCandidates, EveryDestinationIsARowAndItsNameFindsItFirst) {
    const Fixture f;
    const auto destinations = PaletteCandidates::destinationItems();
    // Equal sizes are needed before the loop pairs the two lists by index; the order must match
    // too.
    ASSERT_EQ(destinations.size(), allRootDestinations().size());
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        EXPECT_EQ(destinations[i].action, (PaletteAction{A::Navigate{allRootDestinations()[i]}}));
    }
    const struct {
        const char* query;
        RootDestination destination;
    } cases[] = {
        {"settings", RootDestination::settings},      {"Settings", RootDestination::settings},
        {"open settings", RootDestination::settings}, {"sett", RootDestination::settings},
        {"library", RootDestination::codex},          {"plans", RootDestination::routines},
        {"account", RootDestination::profile},
    };
    // The queries cover different case, the row's full wording, a beginning, and words such as
    // library, plans and account that differ from the destination's name in code. Each has to beat
    // the large fixture's other rows for first place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto results = PaletteCandidates::results(f.snapshot(), c.query);
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.front().action, (PaletteAction{A::Navigate{c.destination}}));
    }
    // A grow timer of one minute reads as one.
    Fixture one;
    one.growthTimes = {makeGrowthTime("g", "Quick", 1, true)};
    // Timer rows are built last among the actions, so the only growth time is the last row.
    EXPECT_EQ(PaletteCandidates::actionItems(one.snapshot()).back().subtitle, "1 minute");
    // The blank list still opens with the fixed actions and the tools.
    EXPECT_EQ(PaletteCandidates::results(f.snapshot(), "")[14].id, "start-r0");
}

TEST(PaletteCandidates, ItemsAndBossesOfTheContentSearchAreRowsThatOpenTheirEntry) {
    Fixture f;
    f.items = {makeItem(4151, "Abyssal whip"), makeItem(1, "Abyssal bludgeon")};
    // The row ids of items are built from the slug, so the slugs are set by hand to make the
    // expected ids known.
    f.items[0].slug = "abyssal-whip";
    f.items[1].slug = "abyssal-bludgeon";
    // This clue text holds the words of the query used below, so it competes with the item hits
    // for the top places.
    f.clueSteps.push_back(
        makeClueStep("c2", ClueStepKind::emote, "Dance at the altar wielding an abyssal whip", "Ardougne"));
    // The hits mix a listed item, an item missing from the list, a boss, and two kinds that get no
    // row of their own.
    const std::vector<GameSearchResult> hits{
        {"item_catalog", "4151", "Abyssal whip"},
        {"item_catalog", "12773", "Volcanic abyssal whip"},
        {"boss", "chambers-of-xeric", "Chambers of Xeric"},
        {"ca_task", "77", "Abyssal Adept"},
        {"quest", "x", "Abyssal quest"},
    };
    auto snapshot = f.snapshot();
    // Hits are set on this snapshot only, leaving the fixture as it was.
    snapshot.contentHits = hits;
    const auto entities = PaletteCandidates::entityItems(snapshot);
    // The item row the search found gives way to the hit; the other stays.
    EXPECT_EQ(firstWithID(entities, "item-" + f.items[0].slug), nullptr);
    // The hit and the listed item are paired by item id, 4151, not by words in the name, so the
    // bludgeon keeps its row.
    EXPECT_NE(firstWithID(entities, "item-" + f.items[1].slug), nullptr);
    const auto* whip = firstWithID(entities, "found-item_catalog:4151");
    ASSERT_NE(whip, nullptr);
    EXPECT_EQ(whip->title, "Abyssal whip");
    EXPECT_EQ(whip->kindLabel, "Item");
    EXPECT_EQ(whip->action, (PaletteAction{A::OpenCodex{hits[0]}}));
    const auto* cox = firstWithID(entities, "found-boss:chambers-of-xeric");
    ASSERT_NE(cox, nullptr);
    EXPECT_EQ(cox->kindLabel, "Boss");
    // Other kinds of hit are left to their own rows.
    EXPECT_EQ(firstWithID(entities, "found-ca_task:77"), nullptr);
    EXPECT_EQ(firstWithID(entities, "found-quest:x"), nullptr);

    const auto found = PaletteCandidates::results(snapshot, "abyssal whip");
    // An exact title comes first, then the title that contains the query; the clue step holding
    // the same words can only come after both.
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(found[0].id, "found-item_catalog:4151");
    EXPECT_EQ(found[1].id, "found-item_catalog:12773");
    EXPECT_EQ(PaletteCandidates::results(snapshot, "chambers of xeric").front().id, "found-boss:chambers-of-xeric");
    // The search matched by word beginnings: a hit stays listed where the
    // letters in their order do not match.
    const auto reordered = PaletteCandidates::results(snapshot, "whip abyssal");
    // No title has the words in this order, so the text match alone would lose the row; the search
    // hit is what keeps it.
    EXPECT_NE(firstWithID(reordered, "found-item_catalog:4151"), nullptr);
}

// The palette folds its rows once per change of the lists and answers every
// key from them: in sequence, with each key's hits, the same rows as made afresh.
TEST(PaletteCandidates, OneIndexAnswersEveryKeyAsRowsMadeAfresh) {
    Fixture f;
    f.items = {makeItem(4151, "Abyssal whip"), makeItem(1, "Abyssal bludgeon")};
    f.items[0].slug = "abyssal-whip";
    f.items[1].slug = "abyssal-bludgeon";
    // Goes in at the front, because behind the fixture's 90 quests it would lie past the cap of 80
    // and never be listed.
    f.quests.insert(f.quests.begin(), makeQuest("ael", "\u00C6LDRA \u00C9CLAT", 1));
    // Built once without hits; each key passes its own, so hits are never stored in the index.
    const auto index = PaletteCandidates::index(f.snapshot());
    const std::vector<GameSearchResult> whipHits{{"item_catalog", "4151", "Abyssal whip"},
                                                 {"boss", "cox", "Chambers of Xeric"}};
    const struct {
        const char* query;
        std::vector<GameSearchResult> hits;
    } keys[] = {{"a", {}},        {"ab", whipHits}, {"abyssal", whipHits}, {"", {}},  {"quest 1", {}},
                {"\u00E6", {}},   {"e", {}},        {"abyssal", {}},        {"q", {}}, {"xeric", whipHits}};
    // The same index serves the keys in turn, with hits that come, go and return. The word abyssal
    // is asked both with and without them, so anything left over from an earlier key would show up
    // as a different list of ids.
    for (const auto& key : keys) {
        auto snapshot = f.snapshot();
        snapshot.contentHits = key.hits;
        EXPECT_EQ(ids(PaletteCandidates::results(index, key.hits, key.query)),
                  ids(PaletteCandidates::results(snapshot, key.query)))
            << key.query;
    }
    // The found whip takes the place of its listed row; without the hit the row is back.
    const auto withHit = ids(PaletteCandidates::results(index, whipHits, "abyssal"));
    EXPECT_EQ(std::count(withHit.begin(), withHit.end(), "item-abyssal-whip"), 0);
    ASSERT_FALSE(withHit.empty());
    EXPECT_EQ(withHit.front(), "found-item_catalog:4151");
    const auto without = ids(PaletteCandidates::results(index, {}, "abyssal"));
    EXPECT_EQ(std::count(without.begin(), without.end(), "item-abyssal-whip"), 1);
    // A query in small letters finds the capital title through the index too, and nothing else in
    // the lists matches it.
    EXPECT_EQ(ids(PaletteCandidates::results(index, {}, "\u00E6ld")), std::vector<std::string>{"quest-ael"});
}

// Between keys the last answer's hits stay while the new text still finds
// them as the search would: every typed word begins a word of the name.
TEST(PaletteCandidates, HitsStayOnlyWhileTheNewTextStillFindsThem) {
    // The two whips share words, so a query can keep both or only the second, and the boss shows
    // that words of another kind of hit work the same way.
    const std::vector<GameSearchResult> hits{{"item_catalog", "4151", "Abyssal whip"},
                                             {"item_catalog", "12773", "Volcanic abyssal whip"},
                                             {"boss", "cox", "Chambers of Xeric"}};
    const struct {
        const char* query;
        std::vector<std::string> kept;
    } cases[] = {
        {"abyssal w", {"4151", "12773"}},
        {"ABYSSAL WH", {"4151", "12773"}},
        {"whip abys", {"4151", "12773"}},
        {"volc", {"12773"}},
        {"byssal", {}},
        {"chambers of x", {"cox"}},
        {"abyssal whipz", {}},
        {"   ", {}},
    };
    // The order of the typed words does not matter, but each must begin some word: byssal sits
    // inside one and whipz goes past the end of one, so neither keeps anything. A blank text has
    // no words to find and keeps nothing, instead of keeping everything.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<std::string> kept;
        for (const auto& hit : PaletteCandidates::hitsStillMatching(hits, c.query)) {
            kept.push_back(hit.entityKey);
        }
        // Comparing the lists in order also checks that the hits kept stay in the order the search
        // gave them.
        EXPECT_EQ(kept, c.kept);
    }
}

}  // namespace
}  // namespace orvane
