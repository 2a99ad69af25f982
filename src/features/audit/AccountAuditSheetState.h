#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "kit/LocalizedFormatter.h"
#include "records/audit/StoredAuditReport.h"

namespace orvane {

// What the account audit sheet reads from the model, and what it shows.
struct AccountAuditSheetState {
    std::optional<StoredAuditReport> latestAuditReport;
    bool isRunningAccountAudit = false;
    bool hasActiveProfile = false;

    enum class Body { running, report, empty };

    // One titled list of the report, with the line shown when it is empty.
    struct ItemGroup {
        std::string title;
        const std::vector<AccountAuditItem>* items = nullptr;
        std::string emptyText;
    };

    // A run in progress hides the report; without one and without a
    // report the sheet is empty.
    Body body() const;
    // The items of the three quick-win lists; summary lines and nudges do not count.
    std::size_t quickWinCount() const;
    // The header's second line.
    std::string headerLine() const;
    bool canRerun() const { return !isRunningAccountAudit && hasActiveProfile; }

    static std::vector<ItemGroup> quickWinGroups(const AccountAuditReport& report);
    static std::vector<ItemGroup> summaryGroups(const AccountAuditReport& report);
    // Combat as plain digits, total level grouped; "—" when absent.
    static std::string combatText(const AccountAuditReport& report);
    static std::string totalLevelText(const AccountAuditReport& report, const LocalizedFormatter& format);
};

}  // namespace orvane
