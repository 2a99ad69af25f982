/*
 * Checks the mistake kinds in the content pack, both as shipped and when malformed. The first test
 * builds the authored content and compares the kinds read back with the drills in the same pack,
 * since a kind refers to drills by slug. The second replaces the kinds file with one broken kind
 * at a time and expects the build to throw an exact message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "PackBuild.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

using contentbuild::buildContentPack;

TEST(MistakeKindContent, TheShippedKindsTargetShippedDrills) {
    testing::TempDirectory folder;
    buildContentPack(std::nullopt, orvane::testing::contentFolder(), folder / "game.db");
    const SQLiteGameDatabase db(folder / "game.db", SQLiteGameDatabase::supportedSchemaVersion);
    // Collected before the kinds are looked at, so that each targeted slug can be looked up in the
    // loop below.
    std::set<std::string> drills;
    for (const auto& scenario : db.fetchDrillScenarios()) {
        drills.insert(scenario.slug);
    }
    const auto kinds = db.fetchMistakeKinds();
    std::vector<std::string> ids;
    for (const MistakeKindDef& kind : kinds) {
        ids.push_back(kind.id);
        // Raising the version of a shipped kind needs a change here as well.
        EXPECT_EQ(kind.detectorVersion, 1) << kind.id;
        // Holds in both directions: an inferred kind must state its assumption, and a kind of
        // another grade must not carry one.
        EXPECT_EQ(kind.inferenceAssumption.has_value(), kind.sourceGrade == MistakeSourceGrade::inferred) << kind.id;
        EXPECT_FALSE(kind.targetedDrillSlugs.empty()) << kind.id;
        for (const std::string& slug : kind.targetedDrillSlugs) {
            EXPECT_TRUE(drills.contains(slug)) << kind.id << " " << slug;
        }
        for (const auto& [name, constant] : kind.constants) {
            EXPECT_FALSE(constant.note.empty()) << kind.id << " " << name;
        }
    }
    // The order counts, not just the contents: a new kind belongs at its alphabetical place in
    // this list.
    EXPECT_EQ(ids, (std::vector<std::string>{"ate-through-switch", "brew-discipline", "combo-death",
                                             "died-with-supplies", "late-switch", "panic-eating", "position-error",
                                             "transition-miss", "wrong-priority"}));
    // Index 4 is "late-switch" in the list above. A kind that sorts before it shifts the index, so
    // these two lines must then change too.
    EXPECT_EQ(kinds[4].constant("lateThresholdMs"), 1200);
    EXPECT_EQ(kinds[4].targetedDrillSlugs, (std::vector<std::string>{"priority-drill", "single-jad", "multi-jad-2"}));
}

TEST(MistakeKindContent, TheBuildRefusesMalformedKinds) {
    struct Case {
        const char* name;
        const char* kind;
        const char* message;
    };
    // The first kind targets one shipped drill and one unknown, and only the unknown one is named.
    // "Synced" differs from the accepted grade by a capital alone. A constant lacking its note and
    // a constant given as a bare number end in the same message, because both miss the required
    // object form.
    const Case cases[] = {
        {"an unknown drill",
         R"({"id": "k1", "name": "n", "description": "d", "source_grade": "synced", "constants": {},
             "targeted_drill_slugs": ["single-jad", "no-such-drill"]})",
         "mistake kind \"k1\": targets drill scenario \"no-such-drill\", which the pack does not ship"},
        {"a grade in the wrong case",
         R"({"id": "k2", "name": "n", "description": "d", "source_grade": "Synced", "constants": {},
             "targeted_drill_slugs": []})",
         "mistake kind \"k2\": source grade \"Synced\" is neither \"synced\" nor \"inferred\""},
        {"a constant without its note",
         R"({"id": "k3", "name": "n", "description": "d", "source_grade": "synced",
             "constants": {"w": {"value": 2}}, "targeted_drill_slugs": []})",
         "mistake kind \"k3\": constant \"w\" must be {\"value\": number, \"note\": text}"},
        {"a constant that is a bare number",
         R"({"id": "k4", "name": "n", "description": "d", "source_grade": "synced",
             "constants": {"w": 2}, "targeted_drill_slugs": []})",
         "mistake kind \"k4\": constant \"w\" must be {\"value\": number, \"note\": text}"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case gets its own folder, with no files or pack
        // left from the case before.
        testing::TempDirectory folder;
        std::filesystem::copy(orvane::testing::contentFolder(), folder / "content",
                              std::filesystem::copy_options::recursive);
        std::ofstream(folder / "content" / "mistake-kinds.json") << "{\"kinds\": [" << c.kind << "]}";
        try {
            buildContentPack(std::nullopt, folder / "content", folder / "game.db");
            ADD_FAILURE() << c.name << ": the build accepted it";
        } catch (const std::runtime_error& error) {
            // The whole message is compared, so any added prefix or second problem in the
            // exception text would fail the case.
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
}

}  // namespace
}  // namespace orvane
