/*
 * Checks how lesson scenes are read from JSON, written back and shipped. MechanicSceneCatalog
 * decodes a whole text or file, and MechanicSceneCoding converts single scenes and actions. Bad
 * input raises no error for the caller: it gives a catalog without scenes, which looks the same as
 * a valid empty list. Most cases are made by editing one valid scene text, so a refusal can be
 * traced to the edit. The last test reads the bundled lessons and, where it has been built, the
 * content pack.
 */
#include "features/practice/MechanicSceneCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "features/practice/MechanicSceneCoding.h"
#include "foundation/Json.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

// One valid scene, with each (from, to) text replaced to make the case.
std::string editedSceneText(std::initializer_list<std::pair<std::string, std::string>> edits) {
    std::string text = R"({"scenes": [{
        "id": "jad-basics", "boss": "tztok-jad", "title": "Jad", "summary": "Two styles.",
        "verification": "Illustrative.", "sourceUrl": "https://oldschool.runescape.wiki/w/TzTok-Jad",
        "arena": {"width": 5, "height": 4, "blocked": [[1, 2]]},
        "actors": [{"id": "jad", "kind": "boss", "label": "Jad", "size": 3, "spawn": [2, 1]}],
        "timeline": [{"tick": 1, "actions": [{"kind": "cue", "actor": "jad", "style": "magic"}]}],
        "extra": "ignored"}]})";
    // Edits apply in turn, each to the first occurrence in the text as the earlier edits left it.
    // A text that isn't found is reported as a failure, because the case would otherwise run on an
    // unedited scene. EXPECT is used since ASSERT needs a function that returns void.
    for (const auto& [from, to] : edits) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

std::string sceneCatalogText(const std::string& from = {}, const std::string& to = {}) {
    // An empty search text means no edit. Passed on, it would match at position 0 and insert the
    // replacement there.
    return from.empty() ? editedSceneText({}) : editedSceneText({{from, to}});
}

// One bad field anywhere refuses the whole text, so the expected count is 0 for it. The valid
// scene carries an unknown key, "extra", and still decodes, so unknown keys are ignored while a
// missing required key or a wrong type is not.
TEST(MechanicSceneCatalog, DecodingIsAllOrNothing) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t scenes;
    };
    // Whole-number fields refuse 3.0 as well as "3". Optional fields are strict once present: the
    // travelTicks and "to" cases also drop the style, which may be absent, so it is the real
    // number that refuses them. The length of a blocked entry is not checked, so [3] and [3, 4, 9]
    // both pass.
    const Case cases[] = {
        {"a valid scene", sceneCatalogText(), 1},
        {"no scenes", R"({"scenes": []})", 0},
        {"not JSON", "scenes: none", 0},
        {"no scenes key", "{}", 0},
        {"scenes not an array", R"({"scenes": {}})", 0},
        {"sourceURL spelled in capitals", sceneCatalogText("\"sourceUrl\"", "\"sourceURL\""), 0},
        {"a real-valued size", sceneCatalogText("\"size\": 3", "\"size\": 3.0"), 0},
        {"a size in a string", sceneCatalogText("\"size\": 3", "\"size\": \"3\""), 0},
        {"a missing verification", sceneCatalogText("\"verification\": \"Illustrative.\",", ""), 0},
        {"a blocked entry not an array", sceneCatalogText("[[1, 2]]", "[1]"), 0},
        {"an action without a kind", sceneCatalogText("\"kind\": \"cue\", ", ""), 0},
        {"a real-valued travel time", sceneCatalogText("\"style\": \"magic\"", "\"travelTicks\": 1.5"), 0},
        {"a real-valued destination", sceneCatalogText("\"style\": \"magic\"", "\"to\": [1.5, 2]"), 0},
        {"a short blocked entry is kept", sceneCatalogText("[[1, 2]]", "[[3], [3, 4, 9]]"), 1},
        {"an empty timeline and no blocked tiles",
         editedSceneText({{"[[1, 2]]", "[]"},
                          {R"([{"tick": 1, "actions": [{"kind": "cue", "actor": "jad", "style": "magic"}]}])", "[]"}}),
         1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MechanicSceneCatalog::decode(c.text).scenes.size(), c.scenes) << c.name;
    }
}

TEST(MechanicSceneCatalog, MissingOrUnreadableFilesGiveNoScenes) {
    const testing::TempDirectory folder;
    const auto good = folder.path() / "mechanic-scenes.json";
    { std::ofstream(good) << sceneCatalogText(); }
    // The stream above is a temporary that closes at the end of its statement, so the text is on
    // disk before this load reads it. The success also shows that the empty results below come
    // from the paths and not from the text.
    EXPECT_EQ(MechanicSceneCatalog::load(good).scenes.size(), 1U);
    EXPECT_TRUE(MechanicSceneCatalog::load(std::nullopt).scenes.empty());
    EXPECT_TRUE(MechanicSceneCatalog::load(folder.path() / "absent.json").scenes.empty());
    EXPECT_TRUE(MechanicSceneCatalog::load(folder.path()).scenes.empty()) << "a folder is not a file";
}

TEST(MechanicSceneCatalog, ActionsKeepWhatTheFileSaysAndNothingElse) {
    const auto catalog = MechanicSceneCatalog::decode(
        sceneCatalogText(R"("timeline": [{"tick": 1, "actions": [{"kind": "cue", "actor": "jad", "style": "magic"}]}])",
                         R"("timeline": [
            {"tick": 3, "actions": [{"kind": "wobble"}]},
            {"tick": 0, "actions": [{"kind": "move", "actor": "jad", "to": [4, 0, 7], "text": ""}]},
            {"tick": 3, "actions": [{"kind": "projectile", "actor": "jad", "target": "you", "style": "ranged",
                                     "travelTicks": 2}]}])"));
    ASSERT_EQ(catalog.scenes.size(), 1U);
    const auto& timeline = catalog.scenes[0].timeline;
    ASSERT_EQ(timeline.size(), 3U);
    // The ticks run 3, 0, 3 in the text. Decoding neither sorts them nor joins the two moments at
    // tick 3.
    EXPECT_EQ(timeline[0].tick, 3) << "moments keep file order, same ticks included";
    EXPECT_EQ(timeline[2].tick, 3);
    // An unknown kind is kept as text, so a misspelled kind does not stop a scene from loading.
    EXPECT_EQ(timeline[0].actions[0], (MechanicSceneAction{"wobble", {}, {}, {}, {}, {}, {}}))
        << "only a kind: every option absent";
    // Three numbers are kept although a tile needs two; the decoder does not check the length.
    EXPECT_EQ(timeline[1].actions[0].destination, (std::vector<std::int64_t>{4, 0, 7}));
    // An empty text is a value of its own, distinct from an absent one, and is written back when
    // encoding.
    EXPECT_EQ(timeline[1].actions[0].text, std::optional<std::string>(""));
    EXPECT_EQ(timeline[2].actions[0].travelTicks, 2);

    // Encoding writes the file's keys back, leaving absent options out.
    EXPECT_EQ(MechanicSceneCoding::encodeAction(timeline[0].actions[0]), Json({{"kind", "wobble"}}));
    EXPECT_EQ(MechanicSceneCoding::encodeAction(timeline[1].actions[0]),
              Json({{"kind", "move"}, {"actor", "jad"}, {"to", {4, 0, 7}}, {"text", ""}}));
    for (const auto& scene : catalog.scenes) {
        const Json encoded = MechanicSceneCoding::encodeScene(scene);
        // Decoding accepts this spelling and refuses "sourceURL", so the encoder must write the
        // same key for the round trip to work.
        EXPECT_TRUE(encoded.contains("sourceUrl"));
        EXPECT_EQ(MechanicSceneCoding::decodeScene(encoded), scene);
    }
}

TEST(MechanicSceneCatalog, ShippedLessonsDecodeAndNameBossesOfThePack) {
    const auto catalog = MechanicSceneCatalog::loadBundled();
    // Decoding is all or nothing, so one faulty lesson empties the catalog. Stopping here keeps
    // the loops below from passing over nothing.
    ASSERT_FALSE(catalog.scenes.empty()) << "mechanic-scenes.json must decode";

    std::set<std::string> sceneIDs;
    std::set<std::string> bosses;
    for (const auto& scene : catalog.scenes) {
        // insert reports false in second when the id was there already, which is how a repeat is
        // found.
        EXPECT_TRUE(sceneIDs.insert(scene.id).second) << "repeated lesson id " << scene.id;
        bosses.insert(scene.boss);
        EXPECT_TRUE(scene.sourceURL.starts_with("https://oldschool.runescape.wiki/w/")) << scene.id;
        EXPECT_FALSE(scene.verification.empty()) << scene.id;
        EXPECT_GT(scene.arena.width, 0) << scene.id;
        EXPECT_GT(scene.arena.height, 0) << scene.id;
        // Started afresh for each scene, so two lessons may use the same actor id, but one lesson
        // may not repeat it. It is filled before the timeline is read, because the actions are
        // checked against it.
        std::set<std::string> actors;
        for (const auto& actor : scene.actors) {
            EXPECT_TRUE(actors.insert(actor.id).second) << scene.id << ": repeated actor " << actor.id;
        }
        for (const auto& moment : scene.timeline) {
            for (const auto& action : moment.actions) {
                // Both names are optional and are checked only when present. A target such as the
                // player must be listed among the actors too.
                for (const auto& named : {action.actor, action.target}) {
                    if (named) {
                        EXPECT_TRUE(actors.contains(*named)) << scene.id << " names no actor " << *named;
                    }
                }
            }
        }
    }
    for (const char* boss : {"tztok-jad", "tzkal-zuk", "sol-heredit", "zulrah"}) {
        EXPECT_TRUE(bosses.contains(boss)) << "no lesson for " << boss;
    }

    const std::filesystem::path pack(ORVANE_BUILT_GAME_DB);
    // The pack is a build product and may be absent. This comes after the checks of the lessons
    // themselves, so those run either way and only the comparison with the pack is skipped.
    if (!std::filesystem::exists(pack)) {
        GTEST_SKIP() << "the built content pack is absent";
    }
    const SQLiteGameDatabase database(pack, SQLiteGameDatabase::supportedSchemaVersion);
    std::set<std::string> slugs;
    for (const auto& boss : database.fetchBosses()) {
        slugs.insert(boss.slug);
    }
    // Goes one way: each boss named by a lesson must be in the pack, but a boss in the pack needs
    // no lesson.
    for (const auto& boss : bosses) {
        EXPECT_TRUE(slugs.contains(boss)) << boss << " is not a boss of the content pack";
    }
}

}  // namespace
}  // namespace orvane
