#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumText.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// One line of a quick-win list or of the snapshot summary.
struct AccountAuditItem {
    std::string title;
    std::string reason;

    friend bool operator==(const AccountAuditItem&, const AccountAuditItem&) = default;
};

struct AccountAuditQuickWins {
    std::vector<AccountAuditItem> unlockThresholds;
    std::vector<AccountAuditItem> eligibleQuests;
    std::vector<AccountAuditItem> eligibleDiaryTasks;

    friend bool operator==(const AccountAuditQuickWins&, const AccountAuditQuickWins&) = default;
};

struct AccountAuditSnapshotSummary {
    std::optional<std::int64_t> combatLevel;
    std::optional<std::int64_t> totalLevel;
    std::vector<AccountAuditItem> topSkills;
    std::vector<AccountAuditItem> notableKillCounts;

    friend bool operator==(const AccountAuditSnapshotSummary&, const AccountAuditSnapshotSummary&) = default;
};

enum class AccountAuditNudgeKind { goals, routines, questBulkEntry };

template <>
struct EnumText<AccountAuditNudgeKind> {
    static constexpr std::array<std::pair<AccountAuditNudgeKind, std::string_view>, 3> values{{
        {AccountAuditNudgeKind::goals, "goals"},
        {AccountAuditNudgeKind::routines, "routines"},
        {AccountAuditNudgeKind::questBulkEntry, "questBulkEntry"},
    }};
};

struct AccountAuditNudge {
    AccountAuditNudgeKind kind = AccountAuditNudgeKind::goals;
    std::string title;
    std::string reason;

    friend bool operator==(const AccountAuditNudge&, const AccountAuditNudge&) = default;
};

// The result of one account audit. The store keeps it as JSON text and does
// not look inside.
struct AccountAuditReport {
    AccountAuditQuickWins quickWins;
    AccountAuditSnapshotSummary snapshotSummary;
    std::vector<AccountAuditNudge> setupNudges;

    Json toJson() const;
    // Fails with JsonDecodingError on a missing key, a wrong type or an unknown nudge kind.
    static AccountAuditReport fromJson(const Json& object);

    friend bool operator==(const AccountAuditReport&, const AccountAuditReport&) = default;
};

}  // namespace orvane
