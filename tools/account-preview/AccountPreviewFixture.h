#pragma once

#include "features/account/AccountPageState.h"
#include "features/audit/AccountAuditSheetState.h"
#include "foundation/Instant.h"

namespace orvane {

// A mid-game account as the model would publish it, for renderings.
class AccountPreviewFixture {
public:
    // `snapshotCount` snapshots, one a day back from two hours before `now`.
    static AccountPageState pageState(Instant now, int snapshotCount = 12);
    static AccountAuditSheetState sheetState(Instant now);
};

}  // namespace orvane
