/*
 * Tests AuditModel on its own, with a ProfilesModel to name the active profile and a store that
 * can be told to fail. A run takes its input from a callback, saves the report, and publishes it;
 * the tests compare the published report with the stored one. The remaining cases cover a failed
 * save, a missing profile or store, and the automatic run.
 */
#include "model/audit/AuditModel.h"

#include <gtest/gtest.h>

#include "model/profiles/ProfilesModel.h"
#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using testing::FaultyPlayerStore;
using testing::SubModelHarness;

// The audit of a store with one active profile "p1" and no snapshot yet.
class AuditModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Instant now = harness.clock->now();
        harness.store->createProfile(PlayerProfile{.id = "p1",
                                                   .name = "Alice",
                                                   .rsn = "Alice",
                                                   .accountType = AccountType::main,
                                                   .isActive = true,
                                                   .isArchived = false,
                                                   .createdAt = now,
                                                   .updatedAt = now});
        // Nothing bootstraps the profiles model here, so the stored profile is handed to it;
        // without this no profile would be active.
        profiles.profiles.set(harness.store->fetchProfiles());
    }

    // The order matters: both models use the harness's context, and audit also uses profiles, so
    // they are built after what they need and destroyed before it.
    SubModelHarness harness;
    ProfilesModel profiles{harness.context, {}};
    AuditModel audit{harness.context, profiles, [] { return AccountAuditInput{}; }};
};

TEST_F(AuditModelTest, ARunIsStoredForTheActiveProfileAndPublished) {
    harness.run(audit.run());
    ASSERT_TRUE(audit.latestAuditReport().has_value());
    EXPECT_EQ(audit.latestAuditReport()->profileID, "p1");
    EXPECT_EQ(harness.store->fetchLatestAuditReport("p1"), audit.latestAuditReport());
    EXPECT_FALSE(audit.isRunningAccountAudit());
    // Running is not asking for the sheet.
    EXPECT_FALSE(audit.isAccountAuditSheetPresented());
}

TEST_F(AuditModelTest, AFailedSaveIsTheCompanionIssue) {
    // Names the store call that is to throw.
    harness.store->failing = {"saveAuditReport"};
    harness.run(audit.run());
    EXPECT_EQ(harness.context.companionIssue(), FaultyPlayerStore::failureText);
    EXPECT_EQ(audit.latestAuditReport(), std::nullopt);
    // The running flag must drop after a failure too, not just after a success.
    EXPECT_FALSE(audit.isRunningAccountAudit());
}

TEST_F(AuditModelTest, NothingRunsWithoutAnActiveProfileOrAStore) {
    profiles.profiles.set({});
    harness.run(audit.run());
    EXPECT_EQ(harness.store->fetchLatestAuditReport("p1"), std::nullopt);

    // The profile is put back so that the missing store is the one reason left for not running.
    profiles.profiles.set(harness.store->fetchProfiles());
    // Taken from the context alone; harness.store still holds the database, so the check below can
    // read it.
    harness.context.playerDatabase = nullptr;
    harness.run(audit.run());
    EXPECT_EQ(harness.store->fetchLatestAuditReport("p1"), std::nullopt);
}

TEST_F(AuditModelTest, TheAutomaticRunNeedsACurrentSnapshotAndHappensOnce) {
    harness.run(audit.autoRunIfNeeded());
    EXPECT_EQ(audit.latestAuditReport(), std::nullopt);

    profiles.currentSnapshot.set(HiscoreSnapshot{});
    harness.run(audit.autoRunIfNeeded());
    ASSERT_TRUE(audit.latestAuditReport().has_value());

    // Clears the published report but not the stored one, so a second automatic run would become
    // visible.
    audit.latestAuditReport.set(std::nullopt);
    harness.run(audit.autoRunIfNeeded());
    EXPECT_EQ(audit.latestAuditReport(), std::nullopt);
    // One report after three automatic calls: the first had no snapshot and the third came after a
    // run.
    EXPECT_EQ(harness.store->fetchAuditReports("p1").size(), 1u);
}

}  // namespace
}  // namespace orvane
