/*
 * Checks the operations of ProfilesModel on their own, with the owner's work of loading and
 * fetching replaced by hooks that only record the calls. An operation writes to the harness's
 * store, updates the published profile values and asks the hooks to load the profile that became
 * active. Errors come out through the shared context: a failed creation as the launch issue, a
 * failed switch as the companion issue. The tests therefore compare three things: the published
 * values, the recorded hook calls and the two issues.
 */
#include "model/profiles/ProfilesModel.h"

#include <gtest/gtest.h>

#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using testing::FaultyPlayerStore;
using testing::SubModelHarness;

// A profiles model whose hooks only record what the owner was asked to do.
class ProfilesModelTest : public ::testing::Test {
protected:
    // Both lambdas are coroutines because of their co_return, even though they wait for nothing.
    // They reach the fixture through the captured `this`, so the fixture must outlive any call to
    // them.
    ProfilesModel::Hooks recordingHooks() {
        return {.loadProfileData = [this](std::string id) -> Task<void> {
                    loadedProfiles.push_back(std::move(id));
                    co_return;
                },
                .fetchHiscores = [this]() -> Task<void> {
                    ++fetches;
                    co_return;
                }};
    }

    // A missing name is recorded as a failure and gives an empty id. ASSERT macros cannot be used
    // here because they return from the function without a value.
    std::string idNamed(const std::string& name) const {
        for (const auto& profile : profiles.profiles()) {
            if (profile.name == name) {
                return profile.id;
            }
        }
        ADD_FAILURE() << "no profile named " << name;
        return {};
    }

    SubModelHarness harness;
    std::vector<std::string> loadedProfiles;
    int fetches = 0;
    // Declared last because members are built in order: the harness and both recorders must exist
    // before the model that uses them, and they are destroyed after it.
    ProfilesModel profiles{harness.context, recordingHooks()};
};

TEST_F(ProfilesModelTest, CreatingLoadsTheNewProfileAndFetchesOnlyWithAnRSN) {
    harness.run(profiles.createProfile("Main", std::nullopt, AccountType::main));
    ASSERT_EQ(profiles.profiles().size(), 1u);
    // Comparing the whole list also shows that the profile was loaded just once.
    EXPECT_EQ(loadedProfiles, std::vector<std::string>{profiles.profiles()[0].id});
    EXPECT_EQ(fetches, 0);

    harness.run(profiles.createProfile("Iron", "  Iron Alice ", AccountType::ironman));
    EXPECT_EQ(loadedProfiles.back(), idNamed("Iron"));
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(profiles.rsn(), "Iron Alice");
    EXPECT_EQ(profiles.accountType(), AccountType::ironman);
    EXPECT_FALSE(profiles.needsProfileSetup());
}

TEST_F(ProfilesModelTest, AFailedCreationIsTheLaunchIssueAndLoadsNothing) {
    // Set by hand, since a creation that works leaves the flag false; it must still be true after
    // the failure.
    profiles.needsProfileSetup.set(true);
    // The fault is in reading the profile list back, yet the whole creation counts as failed:
    // nothing is loaded, and nothing is fetched although an RSN was given.
    harness.store->failing = {"fetchProfiles"};
    harness.run(profiles.createProfile("Main", "Alice", AccountType::main));
    EXPECT_EQ(harness.context.launchIssue(), FaultyPlayerStore::failureText);
    EXPECT_TRUE(profiles.needsProfileSetup());
    EXPECT_TRUE(loadedProfiles.empty());
    EXPECT_EQ(fetches, 0);
}

TEST_F(ProfilesModelTest, SwitchingActivatesAndLoadsTheChosenProfile) {
    harness.run(profiles.createProfile("First", "Alice", AccountType::main));
    harness.run(profiles.createProfile("Second", "Bob", AccountType::hardcoreIronman));
    const auto first = idNamed("First");
    // Both creations recorded a load of their own; clearing the list leaves only the one made by
    // the switch.
    loadedProfiles.clear();

    harness.run(profiles.switchProfile(first));
    EXPECT_EQ(profiles.activeProfileID(), first);
    EXPECT_EQ(loadedProfiles, std::vector<std::string>{first});
    EXPECT_EQ(profiles.rsn(), "Alice");
    EXPECT_EQ(profiles.accountType(), AccountType::main);
}

TEST_F(ProfilesModelTest, AFailedSwitchIsTheCompanionIssueAndKeepsTheActiveProfile) {
    harness.run(profiles.createProfile("First", "Alice", AccountType::main));
    harness.run(profiles.createProfile("Second", "Bob", AccountType::main));
    const auto second = idNamed("Second");
    loadedProfiles.clear();
    // Set after both creations, which have to succeed. "Second" is active by then, so the failed
    // switch has a profile to keep.
    harness.store->failing = {"setActiveProfile"};

    harness.run(profiles.switchProfile(idNamed("First")));
    EXPECT_EQ(harness.context.companionIssue(), FaultyPlayerStore::failureText);
    EXPECT_EQ(profiles.activeProfileID(), second);
    EXPECT_TRUE(loadedProfiles.empty());

    // The next operation that succeeds clears it.
    harness.store->failing.clear();
    harness.run(profiles.switchProfile(idNamed("First")));
    EXPECT_EQ(harness.context.companionIssue(), std::nullopt);
}

TEST_F(ProfilesModelTest, ArchivingMovesTheProfileToTheArchivedList) {
    harness.run(profiles.createProfile("First", std::nullopt, AccountType::main));
    harness.run(profiles.createProfile("Second", std::nullopt, AccountType::main));
    // "First" is not the active profile here, so no other one has to take over.
    harness.run(profiles.archiveProfile(idNamed("First")));
    EXPECT_EQ(profiles.archivedProfiles().size(), 1u);
    EXPECT_EQ(profiles.activeProfiles().size(), 1u);
    EXPECT_FALSE(profiles.needsProfileSetup());
}

TEST_F(ProfilesModelTest, WithoutAStoreNothingHappens) {
    // The pointer is cleared after the model was built, so the test passes only if the model looks
    // at the context when it is called. A missing store is no error: neither issue is set.
    harness.context.playerDatabase = nullptr;
    harness.run(profiles.createProfile("Main", "Alice", AccountType::main));
    harness.run(profiles.switchProfile("p1"));
    harness.run(profiles.archiveProfile("p1"));
    EXPECT_TRUE(profiles.profiles().empty());
    EXPECT_TRUE(loadedProfiles.empty());
    EXPECT_EQ(harness.context.companionIssue(), std::nullopt);
    EXPECT_EQ(harness.context.launchIssue(), std::nullopt);
}

}  // namespace
}  // namespace orvane
