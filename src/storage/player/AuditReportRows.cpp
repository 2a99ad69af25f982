/*
 * Stores each audit report as one row with its whole content as JSON text, and rebuilds the
 * reports from that text when a profile's list is read. The id, profile and creation time have
 * columns of their own, which the query filters and sorts by.
 */
#include "storage/player/AuditReportRows.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

std::vector<StoredAuditReport> AuditReportRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                                      std::optional<int> limit) {
    auto rows = db.prepare(std::string("SELECT id, profile_id, created_at, report_json FROM audit_report "
                                       "WHERE profile_id = ? ORDER BY created_at DESC, id") +
                           (limit ? " LIMIT ?" : ""));
    // The second placeholder exists only if a limit was given, so it is bound under the same
    // condition.
    rows.bind(1, profileID);
    if (limit) {
        rows.bind(2, *limit);
    }
    std::vector<StoredAuditReport> reports;
    while (rows.step()) {
        StoredAuditReport report;
        report.createdAt = StoredValue::date(rows, "created_at");
        report.report = AccountAuditReport::fromJson(json::parse(rows.text("report_json")));
        report.id = rows.text("id");
        report.profileID = rows.text("profile_id");
        reports.push_back(std::move(report));
    }
    return reports;
}

void AuditReportRows::insert(sqlite::Connection& db, const StoredAuditReport& report) {
    std::string text;
    // Serializing throws on text that is not valid UTF-8. Doing it before the insert means such a
    // report fails with a storage error and no row is written.
    try {
        text = report.report.toJson().dump();
    } catch (const Json::type_error&) {
        throw PlayerDatabaseError::invalidStoredValue("audit report", "non-UTF8");
    }
    db.prepare("INSERT INTO audit_report (id, profile_id, created_at, report_json) VALUES (?, ?, ?, ?)")
        .bindAll(report.id, report.profileID, StoredValue::text(report.createdAt), text)
        .run();
}

}  // namespace orvane
