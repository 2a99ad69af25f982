// Every real Dink notification example must parse and derive what a player expects.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "events/PlayerEventDerivation.h"
#include "events/PlayerEventParser.h"
#include "foundation/Digest.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

// Binary mode keeps the bytes exactly as stored, which matters because the test hashes them. A
// file that cannot be opened gives an empty string, not an error.
std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Keyed by the fixture's file name without its extension.
std::map<std::string, DerivedEventWrites> expectedWrites() {
    // The three death fixtures differ only in the killer, which is absent for the first. Texts
    // such as %NPC% come through as they stand in the fixture.
    const auto death = [](std::optional<std::string> killer) {
        return DerivedEventWrites::of(DerivedDeath{std::move(killer), "Region 10546 (plane 0)", 300});
    };
    return {
        {"kill_count",
         DerivedEventWrites::of(DerivedKillCount{"Chambers of Xeric", "chambers-of-xeric", 69, 2794.0, true})},
        {"level", DerivedEventWrites::of(std::vector{DerivedLevel{"Attack", 30, std::nullopt, std::nullopt}})},
        {"loot", DerivedEventWrites::of(
                     DerivedLoot{"Tombs of Amascut", {DerivedLootItem{1234, "Some item", 1, 42069}}, 42069})},
        {"death", death(std::nullopt)},
        {"death-2", death("%PKER%")},
        {"death-3", death("%NPC%")},
        {"quest", DerivedEventWrites::of(DerivedCompletion{"quest", "dragon-slayer-i", true})},
        {"achievement_diary", DerivedEventWrites::of(DerivedCompletion{"achievement_diary", "varrock-hard", true})},
        {"combat_achievement", DerivedEventWrites::of(DerivedCompletion{"ca_task_name", "peach-conjurer", true})},
        {"combat_achievement-2", DerivedEventWrites::of(DerivedCompletion{"ca_task_name", "peach-conjurer", true})},
        {"collection", DerivedEventWrites::of(DerivedCollectionLog{"Zamorak chaps"})},
        {"pet", DerivedEventWrites::of(DerivedPet{"Ikkle hydra"})},
    };
}

TEST(DinkFixtures, EveryNotificationParsesAndDerivesItsRecords) {
    const auto folder = testing::sharedFolder("fixtures/dink");
    if (!folder) {
        GTEST_SKIP() << "no Dink fixtures beside the checkout (../shared/fixtures/dink)";
    }
    const auto expected = expectedWrites();
    std::size_t files = 0;
    std::size_t derived = 0;
    for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++files;
        const std::string name = entry.path().stem().string();
        const std::string payload = contents(entry.path());
        const Json document = json::parse(payload);

        const auto parsed = PlayerEventParser::parse(payload);
        EXPECT_FALSE(parsed.hasParseError) << name;
        // The expected values are read from the same payload with the plain JSON reader, so new
        // fixtures need no entry for these checks.
        EXPECT_EQ(parsed.type, document.at("type").get<std::string>()) << name;
        EXPECT_EQ(parsed.rsn, document.at("playerName").get<std::string>()) << name;
        // The ID is the hash of the raw text. The same notification sent twice gets the same ID,
        // while a change of white space alone gives another.
        EXPECT_EQ(parsed.externalID, sha256Hex(payload)) << name;

        const auto writes = PlayerEventDerivation::derive(parsed.type, payload);
        if (const auto it = expected.find(name); it != expected.end()) {
            EXPECT_EQ(writes, it->second) << name;
            ++derived;
        } else {
            // A fixture missing from the map must derive nothing, so adding one that does yield
            // records fails here until its expected writes are listed.
            EXPECT_TRUE(writes.isEmpty()) << name;
        }
    }
    EXPECT_GE(files, expected.size());
    // Catches an entry whose fixture is gone: the loop goes over files and would never notice.
    // There may be more files than entries, since some derive nothing. An empty folder fails both
    // checks.
    EXPECT_EQ(derived, expected.size());
}

}  // namespace
}  // namespace orvane
