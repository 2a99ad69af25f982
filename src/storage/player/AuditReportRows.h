#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/audit/StoredAuditReport.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `audit_report`, run inside the caller's transaction.
class AuditReportRows {
public:
    // A profile's reports, newest first, then by id; at most `limit` when given.
    static std::vector<StoredAuditReport> fetch(sqlite::Connection& db, const std::string& profileID,
                                                std::optional<int> limit = std::nullopt);
    static void insert(sqlite::Connection& db, const StoredAuditReport& report);
};

}  // namespace orvane
