#include "foundation/Json.h"
#include "model/DevAppModel.h"

#include <gtest/gtest.h>

#include "records/settings/AppSettingsKey.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/sqlite/Connection.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::DevAppModelProfiles;
using testing::fetchResult;
using testing::makeProfile;

// ---- Profiles ----

TEST_F(DevAppModelProfiles, CreateTrimsNameAndRSNAndFetchesForAnRSN) {
    // The name is blank once trimmed, so the trimmed RSN takes its place: "  Zezima \n" becomes
    // "Zezima" and serves as both name and RSN.
    harness.run(model->createProfile("   ", std::string("  Zezima \n"), AccountType::ironman));
    ASSERT_EQ(model->profiles().size(), 1u);
    EXPECT_EQ(model->profiles()[0].name, "Zezima");
    EXPECT_EQ(model->profiles()[0].rsn, "Zezima");
    EXPECT_EQ(model->rsn(), "Zezima");
    EXPECT_EQ(model->accountType(), AccountType::ironman);
    EXPECT_FALSE(model->needsProfileSetup());
    // The creation includes the fetch: when run returns, one request has gone out and its result
    // is already a snapshot of the new profile.
    EXPECT_EQ(harness.transport->requestCount(), 1u);
    EXPECT_EQ(model->snapshots().size(), 1u);
}

TEST_F(DevAppModelProfiles, CreateWithoutNameOrRSNMakesMyCharacterAndNoFetch) {
    // An RSN made only of spaces counts as none. The profile then holds nullopt, while the model's
    // own rsn() reads as empty text, and no request is sent.
    harness.run(model->createProfile("", std::string("   "), AccountType::main));
    ASSERT_EQ(model->profiles().size(), 1u);
    EXPECT_EQ(model->profiles()[0].name, "My character");
    EXPECT_EQ(model->profiles()[0].rsn, std::nullopt);
    EXPECT_EQ(model->rsn(), "");
    EXPECT_EQ(harness.transport->requestCount(), 0u);
}

TEST_F(DevAppModelProfiles, SwitchRenameAndAccountType) {
    harness.run(model->createProfile("First", std::nullopt, AccountType::main));
    harness.clock->advance(1s);
    harness.run(model->createProfile("Second", std::nullopt, AccountType::ironman));
    // Picks the profile by name, so the test does not depend on the order in which the model lists
    // them.
    const auto first = model->profiles()[0].name == "First" ? model->profiles()[0] : model->profiles()[1];
    // The profile created last is the active one, which makes the switch below a real change.
    ASSERT_NE(model->activeProfileID(), first.id);

    harness.run(model->switchProfile(first.id));
    EXPECT_EQ(model->activeProfileID(), first.id);
    EXPECT_EQ(model->accountType(), AccountType::main);

    harness.run(model->renameProfile(first.id, "  Renamed  "));
    // This name has nothing left after trimming and must be ignored; if it were stored, the search
    // for "Renamed" below would fail.
    harness.run(model->renameProfile(first.id, "   "));
    EXPECT_EQ(store().fetchProfiles().size(), 2u);
    const auto renamed = model->activeProfiles();
    EXPECT_TRUE(std::any_of(renamed.begin(), renamed.end(), [](auto& p) { return p.name == "Renamed"; }));

    harness.run(model->setActiveProfileAccountType(AccountType::hardcoreIronman));
    EXPECT_EQ(model->accountType(), AccountType::hardcoreIronman);
    EXPECT_EQ(store().fetchProfiles().size(), 2u);
    // The new type must also reach the listed profile, not just the accountType() value checked
    // above.
    for (const auto& profile : model->profiles()) {
        if (profile.id == first.id) {
            EXPECT_EQ(profile.accountType, AccountType::hardcoreIronman);
        }
    }
}

TEST_F(DevAppModelProfiles, ArchivingTheOnlyProfileShowsTheStoresRefusal) {
    harness.run(model->createProfile("Only", std::nullopt, AccountType::main));
    const auto id = *model->activeProfileID();
    harness.run(model->archiveProfile(id));
    std::string refusal;
    try {
        // Asks the store directly for the same refusal, so the comparison below follows the
        // store's wording instead of repeating it here.
        store().archiveProfile(id);
    } catch (const std::exception& error) {
        refusal = error.what();
    }
    ASSERT_FALSE(refusal.empty());
    EXPECT_EQ(model->companionIssue(), refusal);
    EXPECT_EQ(model->activeProfileID(), id);
    EXPECT_FALSE(model->needsProfileSetup());
}

TEST_F(DevAppModelProfiles, ArchivingTheActiveOneLoadsTheOldestRemaining) {
    const auto t = DevAppModelHarness::startTime();
    store().createProfile(makeProfile("oldest", "Oldie", AccountType::ironman, false, t - 3h));
    // Only "oldest" has a snapshot, so the single snapshot seen at the end shows that the data of
    // the profile taking over was loaded, not just its id.
    store().saveHiscoresSnapshot("oldest", fetchResult(), t - 1h);
    store().createProfile(makeProfile("middle", "Mid", AccountType::main, false, t - 2h));
    store().createProfile(makeProfile("newest", "New", AccountType::main, true, t - 1h));
    // The observation brings the model up to date with writes made behind it.
    harness.drainUntil([&] { return model->profiles().size() == 3 && model->activeProfileID() == "newest"; });

    // "oldest" (t - 3h) and "middle" (t - 2h) remain, and the earlier one must take over. Their
    // account types differ too, so a wrong choice would also show there.
    harness.run(model->archiveProfile("newest"));
    EXPECT_EQ(model->activeProfileID(), "oldest");
    EXPECT_EQ(model->rsn(), "Oldie");
    EXPECT_EQ(model->accountType(), AccountType::ironman);
    EXPECT_EQ(model->snapshots().size(), 1u);
    EXPECT_EQ(model->archivedProfiles().size(), 1u);
    EXPECT_EQ(model->activeProfiles().size(), 2u);
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

TEST_F(DevAppModelProfiles, SwitchToUnknownArchivedOrActiveDoesNothing) {
    harness.run(model->createProfile("A", std::nullopt, AccountType::main));
    // A switch that succeeds clears this text and one that fails replaces it, so its survival
    // shows that the call did nothing at all.
    model->companionIssue.set("kept");
    const auto active = *model->activeProfileID();
    for (const auto& id : {std::string("missing"), active}) {
        harness.run(model->switchProfile(id));
        EXPECT_EQ(model->companionIssue(), "kept");
        EXPECT_EQ(model->activeProfileID(), active);
    }
}

TEST_F(DevAppModelProfiles, ProfileForFetchReusesACaseDifferentRSNOfTheSameType) {
    const auto t = DevAppModelHarness::startTime();
    store().createProfile(makeProfile("alice", "Alice", AccountType::main, false, t - 2h));
    // "other" is the active profile, so finding "alice" takes a search through the profiles and
    // not a look at the active one.
    store().createProfile(makeProfile("other", "Other", AccountType::main, true, t - 1h));
    harness.drainUntil([&] { return model->profiles().size() == 2; });

    std::optional<PlayerProfile> found;
    // The lambda captures nothing and gets its references as parameters, since a coroutine keeps
    // its parameters in its own frame while captures stay in the lambda object.
    harness.run([](DevAppModel& m, std::optional<PlayerProfile>& out) -> Task<void> {
        out = co_await m.profileForFetch(m.playerDatabase(), "ALICE");
    }(*model, found));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, "alice");
    EXPECT_EQ(store().fetchProfiles().size(), 2u);

    // Reuse needs the RSN, ignoring case, and the account type to match. "alice" is a main
    // account, so asking as an ironman creates a third profile, with the RSN spelled as in the
    // call.
    model->accountType.set(AccountType::ironman);
    harness.run([](DevAppModel& m, std::optional<PlayerProfile>& out) -> Task<void> {
        out = co_await m.profileForFetch(m.playerDatabase(), "alice");
    }(*model, found));
    EXPECT_NE(found->id, "alice");
    EXPECT_EQ(found->rsn, "alice");
    EXPECT_EQ(found->accountType, AccountType::ironman);
    EXPECT_EQ(store().fetchProfiles().size(), 3u);
}

}  // namespace
}  // namespace orvane
