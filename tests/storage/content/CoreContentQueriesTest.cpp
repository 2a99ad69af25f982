/*
 * Checks how the list queries turn content pack rows into typed records, in what order, and with
 * what error text when a row is bad. The tests write rows through a ContentPackFixture, open the
 * pack as a SQLiteGameDatabase and fetch. Where a test goes on to a failing row, it first checks
 * the good rows, then changes the same pack with execute and opens it again for the second fetch.
 * Some rows are inserted against the expected order, or carry two faults at once, to show which
 * sort key or which check takes effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/ContentPackFixture.h"

namespace orvane {
namespace {

using testing::ContentPackFixture;
using testing::expectGameDatabaseError;

constexpr const char* wiki = "https://oldschool.runescape.wiki/w/X";

// Reduces a record list to one string per record, in list order, so a sort test can compare the
// whole order in one expectation and see both lists when it fails.
template <typename T, typename F>
std::vector<std::string> keys(const std::vector<T>& records, F key) {
    std::vector<std::string> values;
    for (const auto& record : records) {
        values.push_back(key(record));
    }
    return values;
}

// Banana is inserted first and would also lead in byte order, since 'B' is 0x42 and 'a' is 0x61,
// so apple coming first proves a sort that ignores case. The flag 2 must read as true, which means
// nonzero counts and not just 1. NULL numbers become nullopt, while a NULL blob becomes an empty
// byte list.
TEST(CoreContentQueries, ItemsMapEveryColumnInCaseInsensitiveNameOrder) {
    ContentPackFixture pack(
        "INSERT INTO item VALUES (2, 'Banana', 'banana', 2, 5, 100, 'https://w/Banana', X'0102');"
        "INSERT INTO item VALUES (1, 'apple', 'apple', 0, NULL, NULL, 'https://w/Apple', NULL);");
    const auto items = pack.open().fetchItems();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0], (GameItem{1, "apple", "apple", false, std::nullopt, std::nullopt, "https://w/Apple", {}}));
    EXPECT_EQ(items[1],
              (GameItem{2, "Banana", "banana", true, 5, 100, "https://w/Banana", std::vector<std::uint8_t>{1, 2}}));
}

TEST(CoreContentQueries, EmptyTableGivesEmptyList) { EXPECT_TRUE(ContentPackFixture().open().fetchItems().empty()); }

// The four NULL columns must load without an error and stay empty, rather than turn into zeros or
// empty strings that a reader could take for real content.
TEST(CoreContentQueries, BossOptionalColumnsMayBeAbsent) {
    ContentPackFixture pack("INSERT INTO boss VALUES ('b', 'Boss', NULL, NULL, NULL, 'https://w/B', NULL)");
    const auto bosses = pack.open().fetchBosses();
    ASSERT_EQ(bosses.size(), 1U);
    EXPECT_EQ(bosses[0], (GameBoss{"b", "Boss", std::nullopt, std::nullopt, std::nullopt, "https://w/B", {}}));
}

// A link fault has to name the table and the row key and repeat the link as stored, because one
// bad row fails the whole fetch and the message is what leads back to it.
TEST(CoreContentQueries, BadLinksNameTableAndKey) {
    struct Case {
        const char* rowSQL;
        std::function<void(const SQLiteGameDatabase&)> call;
        const char* text;
    };
    // The quest row has two faults, 'not json' and a blank inside the link scheme. The link error
    // is the one expected, so links must be checked before the JSON is decoded. An empty link
    // fails too and leaves the message ending in a colon and a blank. The quotes around "drop" are
    // needed because DROP is an SQL keyword.
    const Case cases[] = {
        {"INSERT INTO item VALUES (4151, 'Whip', 'whip', 1, NULL, NULL, 'wiki/Whip', NULL)",
         [](const auto& db) { db.fetchItems(); }, "Invalid wiki URL in item row 4151: wiki/Whip"},
        {"INSERT INTO boss VALUES ('vorkath', 'Vorkath', NULL, NULL, NULL, '', NULL)",
         [](const auto& db) { db.fetchBosses(); }, "Invalid wiki URL in boss row vorkath: "},
        {"INSERT INTO quest VALUES ('q', 'Q', 0, NULL, NULL, 1, 'not json', 'https ://w/Q')",
         [](const auto& db) { db.fetchQuests(); }, "Invalid wiki URL in quest row q: https ://w/Q"},
        {"INSERT INTO ca_threshold VALUES ('easy', 38, 'Ghommal''s hilt 1', 'ghommal')",
         [](const auto& db) { db.fetchCAThresholds(); }, "Invalid wiki URL in ca_threshold row easy: ghommal"},
        {"INSERT INTO \"drop\" VALUES ('d1', 'b', 'Item', 128, 1, ':nothing')", [](const auto& db) { db.fetchDrops(); },
         "Invalid wiki URL in drop row d1: :nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowSQL);
        // A new pack for each case keeps one case's faulty row out of the next.
        ContentPackFixture pack(c.rowSQL);
        const auto db = pack.open();
        expectGameDatabaseError([&] { c.call(db); }, c.text);
    }
}

TEST(CoreContentQueries, QuestRequirementsAreDecodedAfterTheLink) {
    ContentPackFixture pack(
        "INSERT INTO quest VALUES ('ds2', 'Dragon Slayer II', 1, 'Grandmaster', 'Very long', 5,"
        " '{\"skills\": {\"Magic\": 75}, \"quests\": [\"legends-quest\"]}', 'https://w/DS2')");
    const auto quests = pack.open().fetchQuests();
    ASSERT_EQ(quests.size(), 1U);
    EXPECT_EQ(quests[0].requirements, (ContentRequirements{{{"Magic", 75}}, {"legends-quest"}}));
    EXPECT_EQ(quests[0].difficulty, "Grandmaster");
    EXPECT_EQ(quests[0].questPoints, 5);

    // The link is still good, so decoding is reached. An empty skills object is allowed, but the
    // quests key is now gone, and that alone makes the requirements invalid.
    pack.execute("UPDATE quest SET requirements_json = '{\"skills\": {}}'");
    expectGameDatabaseError([&] { pack.open().fetchQuests(); },
                            "Content database contains invalid requirements_json in quest row ds2.");
}

// The tiers come back as easy, elite, hard, medium, which is alphabetical and not by difficulty.
// Code that wants the order of play has to sort again by itself.
TEST(CoreContentQueries, DiariesSortTiersAsTextAndRejectUnknownTiersBeforeLinks) {
    ContentPackFixture pack(
        "INSERT INTO diary VALUES ('v-e', 'Varrock', 'easy', 'https://w/V'), ('v-m', 'Varrock', 'medium', "
        "'https://w/V'), ('v-h', 'Varrock', 'hard', 'https://w/V'), ('v-l', 'Varrock', 'elite', 'https://w/V')");
    const auto diaries = pack.open().fetchDiaries();
    EXPECT_EQ(keys(diaries, [](const GameDiary& d) { return std::string(rawValue(d.tier)); }),
              (std::vector<std::string>{"easy", "elite", "hard", "medium"}));

    // Both the tier and the link are bad in this row. The tier error is expected, so the tier is
    // checked first, and 'Easy' shows that the match is case-sensitive. The four good rows do not
    // save the fetch.
    pack.execute("INSERT INTO diary VALUES ('a-e', 'Ardougne', 'Easy', 'broken')");
    expectGameDatabaseError([&] { pack.open().fetchDiaries(); },
                            "Content database contains unsupported diary tier: Easy");
}

// The second task is inserted first, so the expected order t1, t2 cannot be insertion order.
TEST(CoreContentQueries, DiaryTasksDecodeRequirementsAndNameTheTask) {
    ContentPackFixture pack(
        "INSERT INTO diary_task VALUES ('t2', 'd', 2, 'Second', '{\"skills\": {}, \"quests\": []}');"
        "INSERT INTO diary_task VALUES ('t1', 'd', 1, 'First', '{\"skills\": {\"Agility\": 30}, \"quests\": []}');");
    const auto tasks = pack.open().fetchDiaryTasks();
    EXPECT_EQ(keys(tasks, [](const GameDiaryTask& t) { return t.id; }), (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(tasks[0].requirements.skills.at("Agility"), 30);

    pack.execute("INSERT INTO diary_task VALUES ('t3', 'd', 3, 'Bad', '{not json')");
    expectGameDatabaseError([&] { pack.open().fetchDiaryTasks(); },
                            "Content database contains invalid requirements_json in diary_task row t3.");
}

// A NULL type loads as no value, but the tier is required to match a known spelling exactly: the
// blank in 'grand master' is enough to fail the fetch.
TEST(CoreContentQueries, CombatAchievementTiersMatchExactly) {
    ContentPackFixture pack(
        "INSERT INTO ca_task VALUES ('1', 'Perfect Zuk', 'tzkal-zuk', 'grandmaster', NULL, 'Do it', 6)");
    const auto tasks = pack.open().fetchCombatAchievements();
    ASSERT_EQ(tasks.size(), 1U);
    EXPECT_EQ(tasks[0].tier, CombatAchievementTier::grandmaster);
    EXPECT_FALSE(tasks[0].type.has_value());

    pack.execute("UPDATE ca_task SET tier = 'grand master'");
    expectGameDatabaseError([&] { pack.open().fetchCombatAchievements(); },
                            "Content database contains unsupported combat achievement tier: grand master");
}

// A NULL unlock note becomes an empty string instead of nullopt, so callers can show it without a
// check. The disease flag is stored as 2 here and must still read as true.
TEST(CoreContentQueries, FarmingPatchesFillMissingUnlockNoteAndReadFlags) {
    ContentPackFixture pack(
        "INSERT INTO farming_patch VALUES ('p1', 'herb', 'Trollheim', 'Trollheim teleport', NULL, 2)");
    const auto patches = pack.open().fetchFarmingPatches();
    ASSERT_EQ(patches.size(), 1U);
    EXPECT_EQ(patches[0].unlockNote, "");
    EXPECT_TRUE(patches[0].isDiseaseFree);
}

// Row 3 is inserted last but comes first, because boss 'A' sorts ahead of 'b'. Within boss 'b' the
// item name decides, so Ballista (2) precedes zenyte (1).
TEST(CoreContentQueries, DropsSortBossBinaryThenItemIgnoringCase) {
    ContentPackFixture pack(
        "INSERT INTO \"drop\" VALUES ('1', 'b', 'zenyte', 1, 1, 'https://w/1'), ('2', 'b', 'Ballista', 1, 0, "
        "'https://w/2'), ('3', 'A', 'x', 1, 1, 'https://w/3')");
    const auto drops = pack.open().fetchDrops();
    EXPECT_EQ(keys(drops, [](const GameDrop& d) { return d.id; }), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(drops[1].isVerified);
}

// Rows a and b tie on skill and level, so the name decides: b is called 'A' and goes ahead of a,
// called 'B'. Sorting by id would give the opposite.
TEST(CoreContentQueries, UnlockThresholdsSortBySkillLevelAndName) {
    ContentPackFixture pack(
        "INSERT INTO unlock_threshold VALUES ('c', 'Magic', 94, 'Ice Barrage', NULL), ('a', 'Agility', 70, 'B', "
        "'note'), ('b', 'Agility', 70, 'A', NULL)");
    const auto thresholds = pack.open().fetchUnlockThresholds();
    EXPECT_EQ(keys(thresholds, [](const GameUnlockThreshold& t) { return t.id; }),
              (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(thresholds[1].note, "note");
}

}  // namespace
}  // namespace orvane
