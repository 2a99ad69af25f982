#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "features/palette/PaletteCandidates.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {
namespace {

// What a player types into the palette, over the shipped pack's search and
// its clue steps (which name items in their texts and once crowded the items out).
TEST(PaletteOverTheShippedPack, NamesFindTheirItemOrBossFirst) {
    const SQLiteGameDatabase db(std::filesystem::path(ORVANE_BUILT_GAME_DB),
                                SQLiteGameDatabase::supportedSchemaVersion);
    const auto clueSteps = db.fetchClueSteps();
    const auto quests = db.fetchQuests();
    const struct {
        const char* query;
        const char* title;
        const char* kind;
    } cases[] = {
        {"abyssal whip", "Abyssal whip", "Item"},
        {"Chambers of Xeric", "Chambers of Xeric", "Boss"},
        {"chambers of xeric", "Chambers of Xeric", "Boss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto hits = db.search(c.query, PaletteCandidates::contentSearchLimit);
        PaletteSnapshot snapshot;
        snapshot.clueSteps = clueSteps;
        snapshot.quests = quests;
        snapshot.contentHits = hits;
        const auto results = PaletteCandidates::results(snapshot, c.query);
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.front().title, c.title);
        EXPECT_EQ(results.front().kindLabel, c.kind);
        EXPECT_TRUE(std::holds_alternative<PaletteAction::OpenCodex>(results.front().action.value));
    }
}

}  // namespace
}  // namespace orvane
