/*
 * Files one audit report under an id, a profile and a creation time; equality compares the
 * report's contents too.
 */
#pragma once

#include <string>

#include "foundation/Instant.h"
#include "records/audit/AccountAuditReport.h"

namespace orvane {

// One saved account audit.
struct StoredAuditReport {
    std::string id;
    std::string profileID;
    Instant createdAt;
    AccountAuditReport report;

    friend bool operator==(const StoredAuditReport&, const StoredAuditReport&) = default;
};

}  // namespace orvane
