/*
 * Checks the text and JSON forms of small content and player records. Records and enum values
 * decode strictly and throw on a missing or mistyped key, while looking up an enum by its text
 * returns nothing for an unknown value. The catalog of assumed unlocks is stricter as a whole but
 * quieter: a faulty entry or file leaves it empty instead of throwing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "features/audit/AssumedUnlocksCatalog.h"
#include "foundation/DatabaseDateCoding.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "records/codex/CombatAchievementTier.h"
#include "records/content/ContentRequirements.h"
#include "records/content/DiaryTier.h"
#include "records/content/RecommendationStyle.h"
#include "records/notes/PlayerNote.h"
#include "records/wiki/WikiHistoryEntry.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

TEST(ContentRequirements, DecodesStrictlyAndScores) {
    const auto empty = ContentRequirements::fromJson(json::parse(R"({"skills": {}, "quests": []})"));
    EXPECT_EQ(empty, ContentRequirements{});
    EXPECT_EQ(empty.requirementScore(), 0);
    const ContentRequirements mixed{{{"Attack", 40}, {"Magic", 50}}, {"a", "b"}};
    // The score adds the skill levels and 10 per quest: 40 + 50 + 2 * 10 = 110.
    EXPECT_EQ(mixed.requirementScore(), 110);
    EXPECT_EQ((ContentRequirements{{}, {"a", "b", "c"}}).requirementScore(), 30);
    EXPECT_EQ(ContentRequirements::fromJson(mixed.toJson()), mixed);
    // Quests form an ordered list, so the same names in another order are not equal.
    EXPECT_NE((ContentRequirements{{}, {"a", "b"}}), (ContentRequirements{{}, {"b", "a"}}));
    // Both keys are required even when they would be empty, and levels must be whole numbers.
    for (const char* bad : {R"({"skills": {"Attack": 1}})", R"({"quests": []})",
                            R"({"skills": {"Attack": 1.5}, "quests": []})", R"({"skills": {}, "quests": [1]})"}) {
        EXPECT_THROW(ContentRequirements::fromJson(json::parse(bad)), JsonDecodingError) << bad;
    }
}

TEST(ContentTiers, MatchRawValuesExactly) {
    EXPECT_EQ(combatAchievementTier("grandmaster"), CombatAchievementTier::grandmaster);
    EXPECT_FALSE(combatAchievementTier("grand_master").has_value());
    EXPECT_FALSE(diaryTier("Easy").has_value());
    std::vector<std::string_view> diaryOrder;
    // The table is walked in its own order, so this pins the sequence of tiers as well as their
    // spelling.
    for (const auto& entry : EnumText<DiaryTier>::values) {
        diaryOrder.push_back(entry.second);
    }
    EXPECT_EQ(diaryOrder, (std::vector<std::string_view>{"easy", "medium", "hard", "elite"}));
}

TEST(RecommendationStyle, CodesAsItsRawValue) {
    EXPECT_FALSE(recommendationStyle("lowAttention").has_value());
    EXPECT_EQ(recommendationStyle("low-attention"), RecommendationStyle::lowAttention);
    EXPECT_EQ(json::dumpCompact(toJson(RecommendationStyle::lowAttention)), "\"low-attention\"");
    EXPECT_EQ(label(RecommendationStyle::lowAttention), "Low attention");
    // The lookup returns nothing for an unknown text, but decoding the same kind of text from JSON
    // throws.
    EXPECT_THROW(recommendationStyleFromJson(Json("Efficient")), JsonDecodingError);
}

TEST(PlayerRecordsJson, NotesAndHistoryRoundTrip) {
    const Instant at = *DatabaseDateCoding::date("2026-01-02T03:04:05.006Z");
    const PlayerNote note{"n1", "p1", std::nullopt, std::nullopt, std::nullopt, "body", false, at, at};
    const Json encoded = note.toJson();
    // Unset optional fields are left out instead of being written as null, while a false flag is
    // still written.
    EXPECT_FALSE(encoded.contains("entityType"));
    EXPECT_FALSE(encoded.contains("title"));
    EXPECT_TRUE(encoded.contains("isPinnedToday"));
    EXPECT_EQ(PlayerNote::fromJson(encoded), note);
    PlayerNote later = note;
    later.updatedAt += std::chrono::seconds(1);
    // The timestamps take part in equality, so a note saved again with the same text differs from
    // the old one.
    EXPECT_NE(later, note);

    const WikiHistoryEntry entry{"w1", "p1", "Zulrah", "https://oldschool.runescape.wiki/w/Zulrah", at, true};
    EXPECT_EQ(WikiHistoryEntry::fromJson(entry.toJson()), entry);
    Json withoutPin = entry.toJson();
    withoutPin.erase("isPinned");
    EXPECT_THROW(WikiHistoryEntry::fromJson(withoutPin), JsonDecodingError);
}

TEST(AssumedUnlocksCatalog, OneBadEntryEmptiesTheCatalog) {
    testing::TempDirectory folder;
    // Overwrites one file for each case; the temporary stream has closed it by the time load reads
    // it.
    const auto write = [&](const std::string& text) {
        const auto file = folder / "assumed-unlocks.json";
        std::ofstream(file) << text;
        return AssumedUnlocksCatalog::load(file);
    };
    // A null note reads as no note and an unknown key is ignored, so neither counts as a bad
    // entry.
    const auto unlocks = write(R"({"unlocks": [{"slug": "fairy-rings", "name": "Fairy rings", "category": "transport",
        "note": null}, {"slug": "b", "name": "B", "category": "c", "note": "n", "extra": 1}]})");
    ASSERT_EQ(unlocks.size(), 2U);
    EXPECT_FALSE(unlocks[0].note.has_value());
    EXPECT_FALSE(unlocks[0].toJson().contains("note"));
    EXPECT_EQ(unlocks[1].note, "n");
    // The first entry has no category, and the valid second one is dropped along with it.
    EXPECT_TRUE(
        write(R"({"unlocks": [{"slug": "a", "name": "A"}, {"slug": "b", "name": "B", "category": "c"}]})").empty());
    EXPECT_TRUE(write("[]").empty());
    EXPECT_TRUE(AssumedUnlocksCatalog::load(folder / "absent.json").empty());
}

// The settings panel heads its groups with the shipped categories as written.
TEST(AssumedUnlocksCatalog, TheShippedCategoriesAreDisplayNames) {
    const auto unlocks =
        AssumedUnlocksCatalog::load(std::filesystem::path(orvane::testing::contentFolder()) / "assumed-unlocks.json");
    // A load failure also gives an empty catalog, and the loop below would then pass without
    // checking anything.
    ASSERT_FALSE(unlocks.empty());
    for (const auto& unlock : unlocks) {
        // The empty check comes first because the first character is read next. The cast is needed
        // since isupper is undefined for negative values, which a plain char can hold for
        // non-ASCII bytes.
        EXPECT_TRUE(!unlock.category.empty() && std::isupper(static_cast<unsigned char>(unlock.category[0])))
            << unlock.slug << ": " << unlock.category;
    }
}

}  // namespace
}  // namespace orvane
