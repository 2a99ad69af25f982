/*
 * Checks how an event's type and JSON payload turn into the facts to be written: levels,
 * completions, kill counts, loot, pets, collection log entries and deaths. One table covers
 * notifications that carry their facts under "extra", a second covers companion events that carry
 * them under "data". Both run every row through PlayerEventDerivation::derive, where an empty
 * result means there is nothing to write. The remaining tests cover the optional map from
 * achievement names to task ids and the JSON form of loot items.
 */
#include "events/PlayerEventDerivation.h"
#include "foundation/Json.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The type is optional because an event may have none. An expected value of {} stands for no
// writes at all.
struct DeriveCase {
    const char* name;
    std::optional<std::string> type;
    const char* payload;
    DerivedEventWrites expected;
};

DerivedEventWrites levels(std::vector<DerivedLevel> levels) { return DerivedEventWrites::of(std::move(levels)); }

// The key is the expected slug or id in its final form, not the text found in the payload.
DerivedEventWrites completion(const char* type, const char* key, bool completed) {
    return DerivedEventWrites::of(DerivedCompletion{type, key, completed});
}

// Boss and slug are fixed, so a row using this helper must name Vorkath in its payload.
DerivedEventWrites killCount(std::int64_t count, std::optional<double> seconds, bool pb) {
    return DerivedEventWrites::of(DerivedKillCount{"Vorkath", "vorkath", count, seconds, pb});
}

// Numbers are read leniently: "250" gives 250 and 250.7 is cut to 250, but 1e30 does not fit and
// cancels the kill count. "PT1M2.4S" is 60 + 2.4 = 62.4 seconds, whereas lower-case "pt1m" gives
// no time yet keeps the count. The personal best flag must be a real boolean. Levels come out
// sorted by skill, and null or out-of-range ones are left out singly.
TEST(PlayerEventDerivation, DinkNotifications) {
    // Loot value is the sum of quantity times price: 1000 x 1 for the coins, nothing for bones
    // without a price, so 1000. An item without a quantity is dropped, and loot left with no items
    // writes nothing. INT64_MAX x 2 is held at INT64_MAX, and adding 5 keeps it there. A death
    // needs a killer, a lost value or a region; a plane by itself is not enough. Area and
    // difficulty join into one slug, with " & " becoming a single hyphen.
    const DeriveCase cases[] = {
        {"kill count with pb", "KILL_COUNT",
         R"({"extra":{"boss":"Vorkath","count":250,"time":"PT1M2.4S","isPersonalBest":true}})",
         killCount(250, 62.4, true)},
        {"count as text", "KILL_COUNT", R"({"extra":{"boss":"Vorkath","count":"250"}})",
         killCount(250, std::nullopt, false)},
        {"fractional count", "KILL_COUNT", R"({"extra":{"boss":"Vorkath","count":250.7,"time":"pt1m"}})",
         killCount(250, std::nullopt, false)},
        {"pb flag as text is no flag", "KILL_COUNT",
         R"({"extra":{"boss":"Vorkath","count":1,"isPersonalBest":"true"}})", killCount(1, std::nullopt, false)},
        {"count out of range", "KILL_COUNT", R"({"extra":{"boss":"Vorkath","count":1e30}})", {}},
        {"count missing", "KILL_COUNT", R"({"extra":{"boss":"Vorkath"}})", {}},
        {"levels sorted, bad values skipped", "LEVEL",
         R"({"extra":{"levelledSkills":{"Woodcutting":70,"Attack":"61","Magic":null,"Ranged":-1e300}}})",
         levels({{"Attack", 61, std::nullopt, std::nullopt}, {"Woodcutting", 70, std::nullopt, std::nullopt}})},
        {"quest", "QUEST", R"({"extra":{"questName":"Dragon Slayer I"}})",
         completion("quest", "dragon-slayer-i", true)},
        {"diary", "ACHIEVEMENT_DIARY", R"({"extra":{"area":"Kourend & Kebos","difficulty":"HARD"}})",
         completion("achievement_diary", "kourend-kebos-hard", true)},
        {"collection log", "COLLECTION", R"({"extra":{"itemName":"Zamorak chaps"}})",
         DerivedEventWrites::of(DerivedCollectionLog{"Zamorak chaps"})},
        {"pet", "PET", R"({"extra":{"petName":"Ikkle hydra"}})", DerivedEventWrites::of(DerivedPet{"Ikkle hydra"})},
        {"loot in lower-case type", "loot",
         R"({"extra":{"source":"Goblin","items":[{"id":995,"name":"Coins","quantity":1000,"priceEach":1},)"
         R"({"name":"Bones","quantity":1},{"name":"No quantity"}]}})",
         DerivedEventWrites::of(
             DerivedLoot{"Goblin", {{995, "Coins", 1000, 1}, {std::nullopt, "Bones", 1, std::nullopt}}, 1000})},
        {"loot value saturates", "LOOT",
         R"({"extra":{"items":[{"name":"A","quantity":9223372036854775807,"priceEach":2},{"name":"B","quantity":1,"priceEach":5}]}})",
         DerivedEventWrites::of(
             DerivedLoot{std::nullopt, {{std::nullopt, "A", INT64_MAX, 2}, {std::nullopt, "B", 1, 5}}, INT64_MAX})},
        {"loot without usable items", "LOOT", R"({"extra":{"items":[{"name":"x"}]}})", {}},
        {"death with region only", "DEATH", R"({"extra":{"location":{"regionId":12850}}})",
         DerivedEventWrites::of(DerivedDeath{std::nullopt, "Region 12850", std::nullopt})},
        {"death with everything", "DEATH",
         R"({"extra":{"killerName":"Jad","valueLost":"300","location":{"regionId":9551,"plane":1}}})",
         DerivedEventWrites::of(DerivedDeath{"Jad", "Region 9551 (plane 1)", 300})},
        {"death with nothing", "DEATH", R"({"extra":{"location":{"plane":0}}})", {}},
        {"unknown type", "CHAT", R"({"extra":{"message":"hi"}})", {}},
        {"absent type", std::nullopt, R"({"extra":{"questName":"Cook's Assistant"}})", {}},
        {"unparsable payload", "QUEST", R"([{"extra":{"questName":"x"}}])", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerEventDerivation::derive(c.type, c.payload), c.expected) << c.name;
    }
}

// In a batch the first event's data is used before the top level's, so Magic 99 wins over Top 1.
// SKILL_CHANGED reads "data" alone: levels under "extra" belong to the other kind of event and are
// ignored here.
TEST(PlayerEventDerivation, CompanionEvents) {
    // For a quest, "completed" decides before "state", and 1 counts as true; IN_PROGRESS is
    // written as not completed. A diary task with "in progress" is undecided and writes nothing. A
    // diary task id must be text with something left after slugging, so 12 and "!!" are refused. A
    // combat achievement id may be text or a number, but not negative.
    const DeriveCase cases[] = {
        {"skill changed", "SKILL_CHANGED", R"({"data":{"skill":"Attack","level":70,"xp":737627,"boostedLevel":"75"}})",
         levels({{"Attack", 70, 737627, 75}})},
        {"skill changed inside a batch", "skill_changed",
         R"({"data":{"skill":"Top","level":1},"events":[{"data":{"skill":"Magic","level":99}}]})",
         levels({{"Magic", 99, std::nullopt, std::nullopt}})},
        {"skill changed without data is no Dink derivation",
         "SKILL_CHANGED",
         R"({"extra":{"levelledSkills":{"Attack":5}}})",
         {}},
        {"quest in progress", "QUEST_STATE", R"({"data":{"questName":"Dragon Slayer I","state":"IN_PROGRESS"}})",
         completion("quest", "dragon-slayer-i", false)},
        {"quest finished by slug", "QUEST_STATE", R"({"data":{"questSlug":"cooks-assistant","state":"Finished"}})",
         completion("quest", "cooks-assistant", true)},
        {"quest flag wins", "QUEST_STATE", R"({"data":{"questName":"X","completed":1,"state":"not started"}})",
         completion("quest", "x", true)},
        {"quest without state", "QUEST_STATE", R"({"data":{"questName":"Dragon Slayer I"}})", {}},
        {"diary task", "DIARY_TASK_STATE", R"({"data":{"taskId":"Varrock Easy 3","state":"incomplete"}})",
         completion("diary_task", "varrock-easy-3", false)},
        {"diary task id must be text", "DIARY_TASK_STATE", R"({"data":{"taskId":12,"completed":true}})", {}},
        {"diary task undecided", "DIARY_TASK_STATE", R"({"data":{"taskId":"a","state":"in progress"}})", {}},
        {"diary task empty slug", "DIARY_TASK_STATE", R"({"data":{"taskId":"!!","completed":true}})", {}},
        {"ca task as text", "COMBAT_ACHIEVEMENT_STATE", R"({"data":{"taskId":"17","completed":true}})",
         completion("ca_task", "17", true)},
        {"ca task negative", "COMBAT_ACHIEVEMENT_STATE", R"({"data":{"taskId":-1,"completed":true}})", {}},
        {"ca task not completed", "COMBAT_ACHIEVEMENT_STATE", R"({"data":{"taskId":3,"state":"not_completed"}})",
         completion("ca_task", "3", false)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerEventDerivation::derive(c.type, c.payload), c.expected) << c.name;
    }
}

TEST(PlayerEventDerivation, CombatAchievementNamesMapToTaskIds) {
    const char* payload = R"({"extra":{"task":"Peach Conjurer"}})";
    // The map is keyed by slug, so "Peach Conjurer" is looked up as "peach-conjurer" and becomes
    // task 412.
    EXPECT_EQ(PlayerEventDerivation::derive("COMBAT_ACHIEVEMENT", payload, {{"peach-conjurer", "412"}}),
              completion("ca_task", "412", true));
    // An empty id counts as no match. The completion is then kept under the name's slug with
    // another type, the same as when no map is passed.
    EXPECT_EQ(PlayerEventDerivation::derive("COMBAT_ACHIEVEMENT", payload, {{"peach-conjurer", ""}}),
              completion("ca_task_name", "peach-conjurer", true));
    EXPECT_EQ(PlayerEventDerivation::derive("COMBAT_ACHIEVEMENT", payload),
              completion("ca_task_name", "peach-conjurer", true));
}

TEST(DerivedLootItem, JsonFormLeavesOutAbsentIdAndPrice) {
    const DerivedLootItem bare{std::nullopt, "Bones", 2, std::nullopt};
    // Absent values have no key at all rather than a null, and reading such text back gives an
    // equal item.
    EXPECT_EQ(Json(bare).dump(), R"({"name":"Bones","quantity":2})");
    EXPECT_EQ(Json::parse(R"({"name":"Bones","quantity":2})").get<DerivedLootItem>(), bare);
    const DerivedLootItem full{995, "Coins", 10, 1};
    EXPECT_EQ(Json(full).get<DerivedLootItem>(), full);
}

}  // namespace
}  // namespace orvane
