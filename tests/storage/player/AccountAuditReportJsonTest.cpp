/*
 * Pins the JSON form of the account audit report: what a report without snapshot data writes,
 * which gaps and extras the decoder accepts, which it rejects, and that equality depends on list
 * order.
 */
#include <gtest/gtest.h>

#include "foundation/Json.h"
#include "foundation/JsonDecodingError.h"
#include "records/audit/AccountAuditReport.h"

namespace orvane {
namespace {

TEST(AccountAuditReportJsonTest, ReportWithoutSnapshotRoundTrips) {
    AccountAuditReport report;
    report.quickWins.eligibleQuests = {{"Cook's Assistant",
                                        "Because your current levels and quest progress meet "
                                        "Cook's Assistant's requirements."}};
    report.setupNudges = {{AccountAuditNudgeKind::goals, "Add a goal", "Because."}};
    const Json encoded = report.toJson();
    // Levels that are absent leave out their keys instead of writing null, while empty lists are
    // still written.
    EXPECT_EQ(encoded["snapshotSummary"], Json::parse(R"({"topSkills":[],"notableKillCounts":[]})"));
    EXPECT_EQ(AccountAuditReport::fromJson(Json::parse(encoded.dump())), report);
}

TEST(AccountAuditReportJsonTest, NullLevelsReadAsAbsentAndNudgeKindsAreStrict) {
    // Only the nudge kind varies between calls. The unknown key "extra" sits in the text so that
    // the successful decode also proves unknown keys are ignored.
    const auto text = [](const char* kind) {
        return std::string(R"({"quickWins":{"unlockThresholds":[],"eligibleQuests":[],"eligibleDiaryTasks":[]},)"
                           R"("snapshotSummary":{"combatLevel":null,"totalLevel":1500,"topSkills":[],)"
                           R"("notableKillCounts":[],"extra":1},"setupNudges":[{"kind":")") +
               kind + R"(","title":"t","reason":"r"}]})";
    };
    const auto report = AccountAuditReport::fromJson(Json::parse(text("questBulkEntry")));
    EXPECT_EQ(report.snapshotSummary.combatLevel, std::nullopt);
    EXPECT_EQ(report.snapshotSummary.totalLevel, 1500);
    EXPECT_EQ(report.setupNudges[0].kind, AccountAuditNudgeKind::questBulkEntry);
    EXPECT_THROW(AccountAuditReport::fromJson(Json::parse(text("quests"))), JsonDecodingError);
    // An empty quickWins and missing sections have to throw; the decoder may not fill them with
    // defaults.
    EXPECT_THROW(AccountAuditReport::fromJson(Json::parse(R"({"quickWins":{}})")), JsonDecodingError);
}

TEST(AccountAuditReportJsonTest, ItemOrderMatters) {
    AccountAuditReport a;
    a.snapshotSummary.topSkills = {{"Attack", "x"}, {"Magic", "y"}};
    AccountAuditReport b;
    b.snapshotSummary.topSkills = {{"Magic", "y"}, {"Attack", "x"}};
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace orvane
