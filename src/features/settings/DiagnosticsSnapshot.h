#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/settings/ServiceReachability.h"
#include "foundation/Instant.h"

namespace orvane {

// The application's health in one value, for the diagnostics panel and the
// debug report. The model rebuilds it at set moments, so it may lag a
// little behind the live settings.
struct DiagnosticsSnapshot {
    ServiceReachability hiscores;
    ServiceReachability prices;
    std::optional<Instant> contentPackGeneratedAt;
    std::optional<std::string> contentSchemaVersion;
    std::optional<std::int64_t> gameDatabaseBytes;
    std::optional<std::int64_t> playerDatabaseBytes;
    std::optional<Instant> lastBackupDate;
    bool dinkListenerEnabled = false;
    std::uint16_t dinkPort = 0;
    std::optional<Instant> dinkLastEventAt;
    std::int64_t unmatchedRSNEventCount = 0;
    std::int64_t recentEventCount = 0;

    friend bool operator==(const DiagnosticsSnapshot&, const DiagnosticsSnapshot&) = default;
};

}  // namespace orvane
