/*
 * Derives what the audit sheet shows from the latest report and the running flag, computing it
 * anew on each call. The item groups point into the report they were made from, so that report
 * must outlive them and stay unchanged while they are in use.
 */
#include "features/audit/AccountAuditSheetState.h"

namespace orvane {

AccountAuditSheetState::Body AccountAuditSheetState::body() const {
    if (isRunningAccountAudit) {
        return Body::running;
    }
    return latestAuditReport ? Body::report : Body::empty;
}

std::size_t AccountAuditSheetState::quickWinCount() const {
    if (!latestAuditReport) {
        return 0;
    }
    const auto& wins = latestAuditReport->report.quickWins;
    return wins.unlockThresholds.size() + wins.eligibleQuests.size() + wins.eligibleDiaryTasks.size();
}

std::string AccountAuditSheetState::headerLine() const {
    if (!latestAuditReport) {
        return "Analyze your snapshot for nearby unlocks, eligible quests, and diary tasks.";
    }
    return std::to_string(quickWinCount()) + " quick wins from your latest audit.";
}

std::vector<AccountAuditSheetState::ItemGroup> AccountAuditSheetState::quickWinGroups(
    const AccountAuditReport& report) {
    const auto& wins = report.quickWins;
    // A group is returned even when its list is empty, so the sheet keeps its three titles. The
    // first empty text repeats the two-level range that the builder applies, so the two must
    // change together.
    return {{"Nearby unlocks", &wins.unlockThresholds, "No unlock thresholds within two levels."},
            {"Eligible quests", &wins.eligibleQuests, "No quests eligible right now."},
            {"Eligible diary tasks", &wins.eligibleDiaryTasks, "No diary tasks eligible right now."}};
}

std::vector<AccountAuditSheetState::ItemGroup> AccountAuditSheetState::summaryGroups(const AccountAuditReport& report) {
    const auto& summary = report.snapshotSummary;
    return {{"Top skills", &summary.topSkills, "No skill snapshot available."},
            {"Notable kill counts", &summary.notableKillCounts, "No scored activities on public hiscores."}};
}

std::string AccountAuditSheetState::combatText(const AccountAuditReport& report) {
    const auto& level = report.snapshotSummary.combatLevel;
    // The level is absent when there was no snapshot or when one of the seven combat skills was
    // not in it.
    return level ? std::to_string(*level) : "\u2014";
}

std::string AccountAuditSheetState::totalLevelText(const AccountAuditReport& report, const LocalizedFormatter& format) {
    const auto& level = report.snapshotSummary.totalLevel;
    // Totals can pass a thousand, so they are grouped, while a combat level has at most three
    // digits.
    return level ? format.grouped(*level) : "\u2014";
}

}  // namespace orvane
