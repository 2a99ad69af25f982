/*
 * Tests commitImport on the model: what it writes to the player store, what it publishes
 * afterwards and how it fails. An exported profile entry comes from a separate temporary store,
 * and the fixture's commit runs a list of plans and hands back either the status text or the
 * exception. A plan adds its entry as a new profile or replaces an existing one. The last test
 * goes further and delivers events after the import, to see which of two profiles with the same
 * player name receives them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "model/DevAppModel.h"
#include "storage/player/ExportFixture.h"
#include "storage/player/PlayerDataExporter.h"
#include "storage/player/PlayerDataImporter.h"
#include "storage/player/PlayerDatabaseError.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

// The one profile entry ("Main", one snapshot, goals) of a file written by
// another installation.
PlayerProfileExport foreignEntry() {
    // Declared before the store that uses it, so the store is destroyed first.
    testing::TempDirectory folder;
    SQLitePlayerDatabase source(folder / "player.db", folder / "Backups", DevAppModelHarness::startTime());
    testing::fillExportFixture(source, "src-");
    // The entry is copied out of the temporary export, so it does not depend on the source store
    // once this function returns.
    return source.makeExport("1.0.0", DevAppModelHarness::startTime()).profiles.at(0);
}

class DevAppModelCommitImport : public testing::DevAppModelProfiles {
protected:
    // Runs the commit to its end: the status text, or the thrown error.
    struct Answer {
        // Stays empty when the commit throws.
        std::optional<std::string> status;
        // Null when the commit succeeded.
        std::exception_ptr error;
    };
    // The error is caught inside the coroutine and returned as a value, so a test can go on to
    // check the store and the model after a failed commit.
    Answer commit(DevAppModel& target, std::vector<PlayerImportPlan> plans) {
        Answer answer;
        harness.run([](DevAppModel& m, std::vector<PlayerImportPlan> p, Answer& out) -> Task<void> {
            try {
                out.status = co_await m.commitImport(std::move(p));
            } catch (...) {
                // Keeps the exception alive beyond this handler, so the test can rethrow it and
                // check its type.
                out.error = std::current_exception();
            }
        }(target, std::move(plans), answer));
        return answer;
    }
};

TEST_F(DevAppModelCommitImport, WithoutAStoreThrowsTheUnavailableStoreError) {
    // The fixture's own model has a store, so this test makes a second one in the mode that has
    // none.
    auto hostModel = harness.makeModel(DevAppModelMode::testHost);
    ASSERT_EQ(hostModel->playerDatabase(), nullptr);
    const auto answer = commit(*hostModel, {{foreignEntry(), PlayerProfileImportMode::asNewProfile()}});
    // Has to be asserted first, because rethrowing a null exception pointer is undefined.
    ASSERT_TRUE(answer.error);
    try {
        // An exception of another type is not caught below and makes the test fail.
        std::rethrow_exception(answer.error);
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::applicationDataDirectoryUnavailable());
    }
    EXPECT_TRUE(hostModel->profiles().empty());
}

TEST_F(DevAppModelCommitImport, NewEntriesArePublishedWithThePluralStatus) {
    harness.run(model->createProfile("Local", std::nullopt, AccountType::main));
    const auto entry = foreignEntry();
    // Both plans carry the same entry and must still give two separate profiles named Main, three
    // in all with Local.
    const auto answer = commit(
        *model, {{entry, PlayerProfileImportMode::asNewProfile()}, {entry, PlayerProfileImportMode::asNewProfile()}});
    ASSERT_FALSE(answer.error);
    EXPECT_EQ(answer.status, "Imported 2 profiles.");
    ASSERT_EQ(model->profiles().size(), 3u);
    EXPECT_EQ(std::count_if(model->profiles().begin(), model->profiles().end(),
                            [](const PlayerProfile& p) { return p.name == "Main"; }),
              2);
    EXPECT_EQ(model->profiles().front().name, "Local");  // still the active one
}

// A new machine restores its record before any profile exists: the first
// entry becomes the active profile and no profile setup is asked for any more.
TEST_F(DevAppModelCommitImport, IntoAStoreWithoutProfilesTheFirstEntryBecomesActive) {
    ASSERT_TRUE(model->profiles().empty());
    // Set by hand, so that the check below proves the commit cleared it.
    model->needsProfileSetup.set(true);
    auto entry = foreignEntry();
    // Gives the entry a value that the model can only show once it follows the new active profile.
    entry.profile.rsn = "Zezima";
    const auto answer = commit(*model, {{entry, PlayerProfileImportMode::asNewProfile()}});
    ASSERT_FALSE(answer.error);
    EXPECT_EQ(answer.status, "Imported 1 profile.");
    ASSERT_EQ(model->profiles().size(), 1u);
    EXPECT_TRUE(model->profiles().front().isActive);
    EXPECT_EQ(model->activeProfileID(), model->profiles().front().id);
    EXPECT_FALSE(model->needsProfileSetup());
    EXPECT_EQ(model->rsn(), "Zezima");
}

TEST_F(DevAppModelCommitImport, ReplacingTheActiveProfileReloadsItsData) {
    harness.run(model->createProfile("Local", std::nullopt, AccountType::main));
    const auto active = *model->activeProfileID();
    // Both lists have to start empty, so that what they hold later must come from the import.
    ASSERT_TRUE(model->snapshots().empty());
    ASSERT_TRUE(model->goals().empty());

    // The profile keeps its id and stays active while its content is replaced, so the model has to
    // reload the snapshots and goals although no profile switch takes place.
    const auto answer = commit(*model, {{foreignEntry(), PlayerProfileImportMode::replaceExisting(active)}});
    ASSERT_FALSE(answer.error);
    EXPECT_EQ(answer.status, "Imported 1 profile.");
    EXPECT_EQ(model->activeProfileID(), active);
    EXPECT_EQ(model->snapshots().size(), 1u);
    EXPECT_TRUE(model->currentSnapshot().has_value());
    EXPECT_TRUE(std::any_of(model->goals().begin(), model->goals().end(),
                            [](const PlayerGoal& goal) { return goal.title == "Attack 99"; }));
}

TEST_F(DevAppModelCommitImport, AVanishedTargetFailsWithTheStoresErrorAndWritesNothing) {
    harness.run(model->createProfile("Local", std::nullopt, AccountType::main));
    // Taken once Local exists, so that the store and the published list can be compared with it in
    // full.
    const auto before = store().fetchProfiles();
    const auto entry = foreignEntry();
    // The first plan could succeed alone, but the second names a profile that does not exist. The
    // plans are committed together or not at all; otherwise a copy of the first entry would remain
    // in the store.
    const auto answer = commit(*model, {{entry, PlayerProfileImportMode::asNewProfile()},
                                        {entry, PlayerProfileImportMode::replaceExisting("vanished")}});
    ASSERT_TRUE(answer.error);
    try {
        std::rethrow_exception(answer.error);
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::profileNotFound("vanished"));
    }
    EXPECT_EQ(store().fetchProfiles(), before);
    // The published list must not show a profile that the store does not hold.
    EXPECT_EQ(model->profiles(), before);
}

// The active profile saved to a file and brought back as a new profile: the
// player's next Dink events stay with the original, also once another
// profile is active, and never reach the copy.
TEST_F(DevAppModelCommitImport, EventsOfAPlayerWithAnImportedCopyStayWithTheOriginal) {
    // Moves the clock by a fraction of a second, so that a creation time cut to whole seconds on
    // its way through the file could be noticed below.
    harness.clock->advance(std::chrono::milliseconds(915));
    harness.run(model->createProfile("Main", "Zezima", AccountType::main));
    const auto original = *model->activeProfileID();
    // Encoding and decoding take the profile through the real file format instead of handing the
    // export straight to the import.
    const auto file = PlayerDataImporter::decode(
        PlayerDataExporter::encode(store().makeExport("1.0.0", harness.clock->now())));
    ASSERT_FALSE(commit(*model, {{file.profiles.at(0), PlayerProfileImportMode::asNewProfile()}}).error);
    const auto profiles = store().fetchProfiles();
    ASSERT_EQ(profiles.size(), 2u);
    // The copy has the same name, rsn and creation time as the first profile, so none of these
    // tells the two apart. The first one still has to come first.
    EXPECT_EQ(profiles[0].id, original);
    EXPECT_EQ(profiles[1].createdAt, profiles[0].createdAt);

    // Delivers a login for Zezima, the rsn of both profiles, and returns the id of the profile
    // under which the newest stored event was filed.
    const auto deliverLogin = [&](const std::string& id) {
        harness.run(model->ingestEvent(PlayerEventSource::dink,
                                       R"({"type":"LOGIN","playerName":"Zezima","id":")" + id + R"("})",
                                       harness.clock->now(), std::nullopt));
        return store().fetchRecentEvents(std::nullopt, 1).at(0).profileID;
    };
    EXPECT_EQ(deliverLogin("while-active"), original);

    harness.clock->advance(std::chrono::minutes(1));
    harness.run(model->createProfile("Alt", "Someone Else", AccountType::main));
    // The test does not know the new profile's id, so it finds the profile by name.
    const auto alt = std::find_if(model->profiles().begin(), model->profiles().end(),
                                  [](const PlayerProfile& p) { return p.name == "Alt"; });
    ASSERT_NE(alt, model->profiles().end());
    // Makes Alt the active profile, so that neither of the two Zezima profiles is active for the
    // second login.
    harness.run(model->switchProfile(alt->id));
    ASSERT_EQ(model->activeProfileID(), alt->id);
    // The event must go neither to the active profile, whose rsn differs, nor to the copy, whose
    // rsn matches.
    EXPECT_EQ(deliverLogin("while-inactive"), original);
}

}  // namespace
}  // namespace orvane
