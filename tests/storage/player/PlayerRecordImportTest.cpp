/*
 * Checks that player exports decode strictly and import as complete units. The decoding test works
 * on a golden JSON document, altering one value at a time. The store tests fill a temporary
 * database, take an export envelope from it, and feed its profile entries back in as a new profile
 * or over an existing one. They then compare the exported text or the raw rows to see what was
 * kept, replaced or dropped. The last two tests go through the commit step, which applies several
 * plans as one unit and reports a status text.
 */
#include <fstream>
#include <sstream>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonDecodingError.h"
#include "model/profiles/PlayerImportCommit.h"
#include "storage/player/ExportFixture.h"
#include "storage/player/PlayerDataExporter.h"
#include "storage/player/PlayerDataImportError.h"
#include "storage/player/PlayerDataImporter.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"
#include "storage/sqlite/SqliteError.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Read in binary mode so the bytes reach the decoder without line-ending translation. A file that
// cannot be opened gives an empty string here, so the failure shows up later, at the parse.
std::string goldenExport() {
    std::ifstream in(fs::path(orvane::testing::testDataFolder()) / "storage/player/golden/player-export.json",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The golden document with one change made to it.
std::string edited(const std::function<void(Json&)>& edit) {
    // The golden text is parsed anew on each call, so one case's edit cannot leak into the next.
    auto document = json::parse(goldenExport());
    edit(document);
    return document.dump();
}

// Covers both sides of the decoder: values it accepts or normalises, and documents it must refuse
// with a decoding error.
TEST(PlayerDataImporterTest, DecodeRules) {
    const auto decoded = PlayerDataImporter::decode(goldenExport());
    ASSERT_EQ(decoded.profiles.size(), 1u);
    EXPECT_EQ(decoded.profiles[0].snapshots[0].activities[1],
              (HiscoreActivity{"Clue Scrolls (all)", std::nullopt, std::nullopt}));

    try {
        // A newer format gets its own error type carrying the version number, so a caller can tell
        // an unsupported file from a malformed one. FAIL is reached only if decode returns
        // normally.
        PlayerDataImporter::decode(edited([](Json& d) { d["format_version"] = 2; }));
        FAIL();
    } catch (const PlayerDataImportError& error) {
        EXPECT_EQ(error.version(), 2);
        EXPECT_STREQ(error.what(), "Unsupported export format version 2. Orvane RS only imports version 1.");
    }

    // The explicit Json& return type matters: without it the lambda would return a copy, and the
    // edits made through it would never reach the document.
    const auto skill = [](Json& d) -> Json& { return d["profiles"][0]["snapshots"][0]["skills"][0]; };
    // A rank of -1 stands for unranked and decodes to no value. A rank given as the string "1" is
    // refused further down, so the leniency covers the value and not the type.
    const auto unranked = PlayerDataImporter::decode(edited([&](Json& d) { skill(d)["rank"] = -1; }));
    EXPECT_EQ(unranked.profiles[0].snapshots[0].skills[0].rank, std::nullopt);
    // Instants keep their milliseconds when the file carries them.
    const auto fractional =
        PlayerDataImporter::decode(edited([](Json& d) { d["exported_at"] = "2025-01-31T20:00:00.400Z"; }));
    EXPECT_EQ(fractional.exportedAt, DatabaseDateCoding::date("2025-01-31T20:00:00.400Z"));
    // An rsn that is present but null is accepted as no name.
    const auto nullRsn =
        PlayerDataImporter::decode(edited([](Json& d) { d["profiles"][0]["profile"]["rsn"] = nullptr; }));
    EXPECT_EQ(nullRsn.profiles[0].profile.rsn, std::nullopt);

    // Each entry breaks one thing in an otherwise valid document, so a failure points to a single
    // rule. Among them, a missing isActive is refused even though the member is not stored, and an
    // instant with a +01:00 offset is refused instead of being converted.
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> unreadable{
        {"fraction without digits", [](Json& d) { d["exported_at"] = "2025-01-31T20:00:00.Z"; }},
        {"offset instant", [](Json& d) { d["profiles"][0]["profile"]["createdAt"] = "2025-01-01T10:00:00+01:00"; }},
        {"unknown account type", [](Json& d) { d["profiles"][0]["profile"]["accountType"] = "pure"; }},
        {"unknown fact source", [](Json& d) { d["profiles"][0]["facts"][0]["source"] = "rumour"; }},
        {"unknown goal state", [](Json& d) { d["profiles"][0]["goals"][0]["state"] = "complete"; }},
        {"missing run key", [](Json& d) { d["profiles"][0]["routines"][0]["routine"].erase("currentRunKey"); }},
        {"missing unstored member", [](Json& d) { d["profiles"][0]["profile"].erase("isActive"); }},
        {"rank of the wrong type", [&](Json& d) { skill(d)["rank"] = "1"; }},
        {"not JSON", [](Json& d) { d = "{"; }},
    };
    // The case name is streamed into the assertion, since every entry fails on the same source
    // line.
    for (const auto& [name, edit] : unreadable) {
        EXPECT_THROW(PlayerDataImporter::decode(edited(edit)), JsonDecodingError) << name;
    }
    // The documents above were all written out by dump. This bare brace reaches decode as it is,
    // so it exercises text that breaks off in the middle, which must surface as the same error
    // type.
    EXPECT_THROW(PlayerDataImporter::decode("{"), JsonDecodingError);
}

// Adds a repeatable export to the temporary store.
class PlayerRecordImportTest : public testing::PlayerStoreTest {
protected:
    // The app version and the export instant are fixed, so two exports of an unchanged store
    // encode to the same text. The all-or-nothing test depends on that when it compares before and
    // after.
    PlayerDataExportEnvelope exported() { return store->makeExport("1.2.0", at("2025-01-31T20:00:00Z")); }
};

// The document with every id replaced by its position of first appearance,
// so two exports can be compared apart from ids.
std::string withoutIDs(std::string document, const std::vector<std::string>& ids) {
    // Plain text replacement: an id is replaced wherever its characters occur, including inside
    // longer strings, so the ids passed in should not occur in other content. They must also be
    // non-empty, because an empty one would match forever.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The search resumes at the replaced position, not after it. That ends because the
        // placeholder, such as "#0", does not contain the id being looked for.
        for (auto at = document.find(ids[i]); at != std::string::npos; at = document.find(ids[i], at)) {
            document.replace(at, ids[i].size(), "#" + std::to_string(i));
        }
    }
    return document;
}

// Collects ids in a fixed walk, so the same record gets the same index in two exports of equal
// shape. With one profile and two snapshots, the profile becomes #0 and the snapshots #1 and #2,
// whatever their real ids are.
std::vector<std::string> idsOf(const PlayerDataExportEnvelope& envelope) {
    std::vector<std::string> ids;
    for (const auto& entry : envelope.profiles) {
        ids.push_back(entry.profile.id);
        for (const auto& s : entry.snapshots)
            ids.push_back(s.id);
        for (const auto& f : entry.facts)
            ids.push_back(f.id);
        // Milestones follow their own goal directly, and steps their own routine below, so nested
        // ids stay aligned as long as both documents list their parents in the same order.
        for (const auto& g : entry.goals) {
            ids.push_back(g.id);
            for (const auto& m : g.milestones)
                ids.push_back(m.id);
        }
        for (const auto& r : entry.routines) {
            ids.push_back(r.routine.id);
            for (const auto& s : r.routine.steps)
                ids.push_back(s.id);
        }
        for (const auto& t : entry.growTimers)
            ids.push_back(t.id);
    }
    return ids;
}

// Imports a full fixture into an empty second store, exports it again and compares the two
// documents, then imports the same entry into the store it came from.
TEST_F(PlayerRecordImportTest, RoundTripAsNewProfile) {
    testing::fillExportFixture(*store);
    const auto original = exported();

    // The second store has its own folder, so nothing from the first can help the import succeed.
    testing::TempDirectory otherDir;
    SQLitePlayerDatabase other(otherDir / "player.db", otherDir / "Backups", Instant{});
    const auto result = other.importProfileExport(original.profiles[0], PlayerProfileImportMode::asNewProfile());
    // The import hands out a new id even though "p1" is free in this store.
    EXPECT_NE(result.profileID, "p1");
    const auto again = other.makeExport("1.2.0", at("2025-01-31T20:00:00Z"));
    ASSERT_EQ(again.profiles.size(), 1u);
    // As the sole profile in the store, the imported one has to be active.
    EXPECT_TRUE(again.profiles[0].profile.isActive);

    // Settings keep their keys, even one naming the old profile id; apart from
    // ids the documents agree.
    auto expected = original;
    auto actual = again;
    // Settings are compared as they stand and then cleared. A key containing "p1" would be
    // rewritten in the expected text but not in the actual one, whose id list holds the new
    // profile id instead.
    EXPECT_EQ(actual.profiles[0].settings, expected.profiles[0].settings);
    actual.profiles[0].settings.clear();
    expected.profiles[0].settings.clear();
    EXPECT_EQ(withoutIDs(PlayerDataExporter::encode(actual), idsOf(actual)),
              withoutIDs(PlayerDataExporter::encode(expected), idsOf(expected)));

    // Restoring onto the store it came from works, and arrives inactive.
    const auto restored = store->importProfileExport(original.profiles[0], PlayerProfileImportMode::asNewProfile());
    const auto profiles = store->fetchProfiles();
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].id, "p1");
    EXPECT_EQ(profiles[1].id, restored.profileID);
    // Counting by the new profile id shows that the copy owns its own facts, apart from those of
    // "p1".
    EXPECT_EQ(query("SELECT COUNT(*) FROM fact WHERE profile_id = '" + restored.profileID + "'"),
              std::vector<std::string>{"3"});
}

// A copy imported beside the profile it came from never sorts before it: the
// file holds whole seconds, so the copy is moved up to its original's instant;
// a file that carries the milliseconds keeps them.
TEST_F(PlayerRecordImportTest, ACopyIsNeverOlderThanItsOriginal) {
    addProfile();
    // The .915 fraction is set directly in the row, so that the export has something to lose.
    run("UPDATE profile SET rsn = 'Iron Man', created_at = '2025-01-02T10:00:23.915Z', "
        "updated_at = '2025-01-02T10:00:23.915Z' WHERE id = 'p1'");
    const auto original = at("2025-01-02T10:00:23.915Z");
    const auto viaFile = PlayerDataImporter::decode(PlayerDataExporter::encode(exported())).profiles.at(0);
    auto withMilliseconds = viaFile;
    withMilliseconds.profile.createdAt = original;
    withMilliseconds.profile.updatedAt = original;
    // Same file content under another player name, with an instant months earlier. It shows that
    // the adjustment is not applied to whatever happens to be older than "p1".
    auto otherPlayer = viaFile;
    otherPlayer.profile.rsn = "Someone Else";
    otherPlayer.profile.createdAt = at("2024-06-01T00:00:00Z");

    struct Case {
        const char* name;
        PlayerProfileExport entry;
        Instant createdAt;
    };
    const Case cases[] = {
        {"through an export, in whole seconds", viaFile, original},
        {"a file that carries the milliseconds", withMilliseconds, original},
        {"another player keeps its older instant", otherPlayer, at("2024-06-01T00:00:00Z")},
    };
    // The cases share one store, so copies from earlier cases are still present in later ones.
    // Each copy is therefore looked up by the id its import returned.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto id = store->importProfileExport(c.entry, PlayerProfileImportMode::asNewProfile()).profileID;
        const auto profiles = store->fetchProfiles();
        const auto copy = std::find_if(profiles.begin(), profiles.end(), [&](const auto& p) { return p.id == id; });
        ASSERT_NE(copy, profiles.end());
        EXPECT_EQ(copy->createdAt, c.createdAt);
        // In the first case the file says 10:00:23 for the update, 915 ms before the adjusted
        // creation instant, so the update instant has to move up as well.
        EXPECT_GE(copy->updatedAt, copy->createdAt);
    }
}

// Replacing brings the exported records back to their earlier state. This test pins down what
// happens to rows that the export does not carry.
TEST_F(PlayerRecordImportTest, ReplacingAProfileThatOwnsSessionsEventsAndGoals) {
    testing::fillExportFixture(*store);
    const auto earlier = exported();
    // These rows are written after the export was taken, so the imported entry knows nothing about
    // them.
    run(R"SQL(
        INSERT INTO session (id, profile_id, started_at, event_count) VALUES ('sess', 'p1', '2025-01-20T00:00:00.000Z', 1);
        INSERT INTO event (id, profile_id, source, external_id, received_at, payload_json)
            VALUES ('ev', 'p1', 'dink', 'x', '2025-01-20T00:00:00.000Z', '{}');
        INSERT INTO note (id, profile_id, body_md, created_at, updated_at)
            VALUES ('n', 'p1', 'hi', '2025-01-20T00:00:00.000Z', '2025-01-20T00:00:00.000Z');
    )SQL");
    // A later goal and a new name give the import something to undo: both must be gone afterwards.
    store->createGoal(
        {"g3", "p1", GoalType::custom, "New", {}, GoalState::active, 5, at("2025-01-20T00:00:00Z"), std::nullopt, {}});
    store->renameProfile("p1", "Renamed", at("2025-01-21T00:00:00Z"));

    // The entry is a copy with two settings that an import must not apply. One already has a local
    // value and the other has none, which covers both keeping and not creating.
    auto entry = earlier.profiles[0];
    entry.settings["dink_listener_port"] = "1";
    entry.settings["connect_category_bank_enabled"] = "true";
    store->setSettingValue("48631", "dink_listener_port");
    const auto result = store->importProfileExport(entry, PlayerProfileImportMode::replaceExisting("p1"));
    EXPECT_EQ(result.profileID, "p1");
    // The skipped keys come back in alphabetical order, and the comparison depends on it.
    EXPECT_EQ(result.skippedSettingKeys,
              (std::vector<std::string>{"connect_category_bank_enabled", "dink_listener_port"}));
    // The local port stays 48631 and does not become the file's "1".
    EXPECT_EQ(store->settingValue("dink_listener_port"), "48631");
    EXPECT_EQ(store->settingValue("connect_category_bank_enabled"), std::nullopt);

    EXPECT_EQ(store->fetchProfiles()[0].name, "Main");
    EXPECT_TRUE(store->fetchProfiles()[0].isActive);
    EXPECT_EQ(query("SELECT id FROM goal ORDER BY id"), (std::vector<std::string>{"g1", "g2"}));
    // The session stays attached to "p1", while the event below stays but loses its owner. The
    // query helper prints a null column as "NULL".
    EXPECT_EQ(query("SELECT profile_id FROM session"), std::vector<std::string>{"p1"});
    EXPECT_EQ(store->fetchSessions("p1")[0].eventCount, 0) << "its events left with the old record";
    EXPECT_EQ(query("SELECT profile_id FROM event"), std::vector<std::string>{"NULL"});
    EXPECT_EQ(query("SELECT COUNT(*) FROM note"), std::vector<std::string>{"0"});
    EXPECT_EQ(query("SELECT COUNT(*) FROM routine_run_step"), std::vector<std::string>{"0"});

    // Replacing needs an existing target. An unknown id is reported, not turned into a new
    // profile.
    try {
        store->importProfileExport(entry, PlayerProfileImportMode::replaceExisting("ghost"));
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::profileNotFound("ghost"));
    }
}

// Compares the encoded store before and after a commit whose last plan fails.
TEST_F(PlayerRecordImportTest, AFileImportsWhollyOrNotAtAll) {
    testing::fillExportFixture(*store);
    const auto entry = exported().profiles[0];
    const auto before = PlayerDataExporter::encode(exported());

    // The last plan names a profile that does not exist: the first two are undone.
    const std::vector<PlayerImportPlan> plans{{entry, PlayerProfileImportMode::asNewProfile()},
                                              {entry, PlayerProfileImportMode::replaceExisting("p1")},
                                              {entry, PlayerProfileImportMode::replaceExisting("ghost")}};
    // The two valid plans come first on purpose: an import that committed plan by plan would leave
    // a copy and a replaced profile behind.
    EXPECT_THROW(PlayerImportCommit::commit(*store, plans), PlayerDatabaseError);
    EXPECT_EQ(PlayerDataExporter::encode(exported()), before);
}

// Checks the texts for zero, one and several profiles, along with the skipped keys.
TEST_F(PlayerRecordImportTest, CommitStatusTexts) {
    testing::fillExportFixture(*store, "a-");
    auto entry = exported().profiles[0];
    entry.settings["dink_listener_enabled"] = "false";

    // The first notification arrives on subscribing and is taken here, so that the tryNext below
    // reports on the empty commit alone.
    const auto changes = store->observeChanges();
    ASSERT_TRUE(changes->next().has_value());
    EXPECT_EQ(PlayerImportCommit::commit(*store, {}).statusText, "No profiles selected.");
    EXPECT_FALSE(changes->tryNext().has_value());

    // The result also names the setting that was skipped, so the caller can tell the user about
    // it.
    EXPECT_EQ(PlayerImportCommit::commit(*store, {{entry, PlayerProfileImportMode::asNewProfile()}}),
              (PlayerImportCommit::Result{"Imported 1 profile.", {"dink_listener_enabled"}}));
    EXPECT_EQ(PlayerImportCommit::commit(*store, {{entry, PlayerProfileImportMode::asNewProfile()},
                                                  {entry, PlayerProfileImportMode::replaceExisting("a-p1")}})
                  .statusText,
              "Imported 2 profiles.");
    // The fixture's profile plus two copies makes 3, because the replacement reuses "a-p1" and
    // adds no row.
    EXPECT_EQ(store->fetchProfiles().size(), 3u);
}

}  // namespace
}  // namespace orvane
