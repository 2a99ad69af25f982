#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "kit/ColorToken.h"
#include "kit/ProgressTone.h"
#include "records/audit/StoredAuditReport.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

class LocalizedFormatter;

// What the "Account Snapshot" panel shows: its header detail, five labelled
// rows and whether "Re-run audit" may be pressed.
struct TodayAccountAuditPanelContent {
    // A profile name of blanks only never shows an invented player.
    static constexpr const char* unnamedProfile = "Unnamed profile";

    struct Row {
        std::string label;
        std::string symbol;
        std::string value;
        OrvaneProgressTone tone = OrvaneProgressTone::neutral;

        friend bool operator==(const Row&, const Row&) = default;
    };

    std::string detail;
    std::vector<Row> rows;
    bool canRerunAudit = false;

    friend bool operator==(const TodayAccountAuditPanelContent&, const TodayAccountAuditPanelContent&) = default;

    static TodayAccountAuditPanelContent make(const std::string& profileName,
                                              const std::optional<HiscoreSnapshot>& snapshot,
                                              const std::optional<StoredAuditReport>& report, bool isRunningAudit,
                                              Instant now, const LocalizedFormatter& formatter);
    static std::int64_t quickWinCount(const std::optional<StoredAuditReport>& report);
    // The colour of a row's value. A neutral value reads as secondary text:
    // the neutral tone's bronze is a frame colour, all but invisible as text
    // on the dark badge.
    static ColorToken valueColor(OrvaneProgressTone tone);
};

}  // namespace orvane
