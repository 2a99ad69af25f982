/*
 * Converts an audit report to JSON and back, using the same key names in both directions. Lists of
 * title and reason pairs go through itemsJson on the way out and items on the way in, while nudges
 * are handled inline because they also carry a kind. Reading is strict: the three sections and
 * their lists must be present, and one bad entry fails the whole report.
 */
#include "records/audit/AccountAuditReport.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

Json itemsJson(const std::vector<AccountAuditItem>& items) {
    // Starting from an explicit array makes an empty list come out as [], which items can read
    // back.
    Json array = Json::array();
    for (const auto& item : items) {
        array.push_back({{"title", item.title}, {"reason", item.reason}});
    }
    return array;
}

std::vector<AccountAuditItem> items(const Json& object, std::string_view key) {
    std::vector<AccountAuditItem> list;
    // The key serves both to find the list and to name it in errors.
    for (const auto& item : json::requireArray(json::requireMember(object, key), key)) {
        list.push_back({json::requireString(item, "title"), json::requireString(item, "reason")});
    }
    return list;
}

}  // namespace

Json AccountAuditReport::toJson() const {
    Json summary = {{"topSkills", itemsJson(snapshotSummary.topSkills)},
                    {"notableKillCounts", itemsJson(snapshotSummary.notableKillCounts)}};
    // An unknown level leaves its key out, and optionalInt reads that back as absent.
    if (snapshotSummary.combatLevel) {
        summary["combatLevel"] = *snapshotSummary.combatLevel;
    }
    if (snapshotSummary.totalLevel) {
        summary["totalLevel"] = *snapshotSummary.totalLevel;
    }
    Json nudges = Json::array();
    for (const auto& nudge : setupNudges) {
        nudges.push_back({{"kind", toString(nudge.kind)}, {"title", nudge.title}, {"reason", nudge.reason}});
    }
    return {{"quickWins",
             {{"unlockThresholds", itemsJson(quickWins.unlockThresholds)},
              {"eligibleQuests", itemsJson(quickWins.eligibleQuests)},
              {"eligibleDiaryTasks", itemsJson(quickWins.eligibleDiaryTasks)}}},
            {"snapshotSummary", summary},
            {"setupNudges", nudges}};
}

AccountAuditReport AccountAuditReport::fromJson(const Json& object) {
    AccountAuditReport report;
    const auto& wins = json::requireObject(json::requireMember(object, "quickWins"), "quickWins");
    // The braces fill the fields by position, and all three lists share one type, so a swapped
    // order would still compile.
    report.quickWins = {items(wins, "unlockThresholds"), items(wins, "eligibleQuests"),
                        items(wins, "eligibleDiaryTasks")};
    const auto& summary = json::requireObject(json::requireMember(object, "snapshotSummary"), "snapshotSummary");
    report.snapshotSummary = {json::optionalInt(summary, "combatLevel"), json::optionalInt(summary, "totalLevel"),
                              items(summary, "topSkills"), items(summary, "notableKillCounts")};
    for (const auto& nudge : json::requireArray(json::requireMember(object, "setupNudges"), "setupNudges")) {
        const auto kindText = json::requireString(nudge, "kind");
        const auto kind = fromString<AccountAuditNudgeKind>(kindText);
        // An unknown kind is an error here rather than a nudge that is silently dropped.
        if (!kind) {
            throw JsonDecodingError("kind", "unknown nudge kind " + kindText);
        }
        report.setupNudges.push_back(
            {*kind, json::requireString(nudge, "title"), json::requireString(nudge, "reason")});
    }
    return report;
}

}  // namespace orvane
