/*
 * Checks the state behind the audit sheet as a plain value: fields are assigned directly and the
 * derived body, header, rerun permission and metric texts are read back. A run in progress decides
 * the body ahead of a stored report, while the header keeps describing that report.
 */
#include <gtest/gtest.h>

#include "features/audit/AccountAuditSheetState.h"

namespace orvane {
namespace {

// Wraps a bare report in fixed id, profile and time, since these tests vary only its contents and
// presence.
StoredAuditReport storedWith(AccountAuditReport report) { return {"r1", "p1", Instant{}, std::move(report)}; }

TEST(AccountAuditSheetStateTest, BodyAndHeaderFollowTheRunAndTheReport) {
    AccountAuditSheetState state;
    EXPECT_EQ(state.body(), AccountAuditSheetState::Body::empty);
    EXPECT_EQ(state.headerLine(), "Analyze your snapshot for nearby unlocks, eligible quests, and diary tasks.");
    EXPECT_EQ(state.quickWinCount(), 0u);

    // A report without any findings still counts as a report, so the body leaves the empty state
    // and the header says 0.
    state.latestAuditReport = storedWith({});
    EXPECT_EQ(state.body(), AccountAuditSheetState::Body::report);
    EXPECT_EQ(state.headerLine(), "0 quick wins from your latest audit.");

    // One entry goes into each of three lists, yet the count is 1: the eligible quest counts as a
    // quick win, the top skill and the setup nudge do not.
    AccountAuditReport one;
    one.quickWins.eligibleQuests = {{"Cook's Assistant", "Because."}};
    one.snapshotSummary.topSkills = {{"Attack", "Because."}};
    one.setupNudges = {{AccountAuditNudgeKind::goals, "Add a goal", "Because."}};
    state.latestAuditReport = storedWith(one);
    EXPECT_EQ(state.headerLine(), "1 quick wins from your latest audit.");

    state.isRunningAccountAudit = true;
    EXPECT_EQ(state.body(), AccountAuditSheetState::Body::running);
    EXPECT_EQ(state.headerLine(), "1 quick wins from your latest audit.");
}

// Having a report is not enough to rerun. An active profile is required, and a run in progress
// blocks it again.
TEST(AccountAuditSheetStateTest, RerunNeedsAProfileAndNoRunInProgress) {
    AccountAuditSheetState state;
    state.latestAuditReport = storedWith({});
    EXPECT_FALSE(state.canRerun());
    state.hasActiveProfile = true;
    EXPECT_TRUE(state.canRerun());
    state.isRunningAccountAudit = true;
    EXPECT_FALSE(state.canRerun());
}

TEST(AccountAuditSheetStateTest, MetricsWriteCombatPlainAndTotalGrouped) {
    const LocalizedFormatter format("en_US", "UTC");
    AccountAuditReport report;
    // Levels that are not set read as an em dash, not as 0.
    EXPECT_EQ(AccountAuditSheetState::combatText(report), "\u2014");
    EXPECT_EQ(AccountAuditSheetState::totalLevelText(report, format), "\u2014");
    report.snapshotSummary.combatLevel = 126;
    report.snapshotSummary.totalLevel = 2277;
    EXPECT_EQ(AccountAuditSheetState::combatText(report), "126");
    EXPECT_EQ(AccountAuditSheetState::totalLevelText(report, format), "2,277");
}

}  // namespace
}  // namespace orvane
