#pragma once

#include <cstddef>

#include "features/audit/AccountAuditInput.h"
#include "records/audit/AccountAuditReport.h"

namespace orvane {

// Turns one audit input into its report by fixed rules. Pure: the same
// input always gives the same report, and missing data never fails it.
class AccountAuditBuilder {
public:
    AccountAuditBuilder() = delete;

    static constexpr std::size_t eligibleDiaryTaskLimit = 10;

    static AccountAuditReport build(const AccountAuditInput& input);
};

}  // namespace orvane
