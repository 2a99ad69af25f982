/*
 * Reduces a full profile entry to its name, its rsn and the sizes of its lists, without changing
 * the entry.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/export/PlayerProfileExport.h"

namespace orvane {

// The short account of one profile entry shown before anything is written.
struct PlayerImportSummary {
    std::string profileName;
    std::optional<std::string> rsn;
    std::int64_t snapshotCount = 0;
    std::int64_t factCount = 0;
    std::int64_t goalCount = 0;
    std::int64_t routineCount = 0;
    std::int64_t growTimerCount = 0;
    // Counts application settings, which are not split by profile.
    std::int64_t settingsCount = 0;

    static PlayerImportSummary from(const PlayerProfileExport& entry) {
        // Generic because it takes vectors of different types and a map; the cast avoids a
        // narrowing error in the braces below.
        const auto count = [](const auto& list) { return static_cast<std::int64_t>(list.size()); };
        // Filled by position, so the order must match the members above.
        return {entry.profile.name, entry.profile.rsn,     count(entry.snapshots),  count(entry.facts),
                count(entry.goals), count(entry.routines), count(entry.growTimers), count(entry.settings)};
    }

    friend bool operator==(const PlayerImportSummary&, const PlayerImportSummary&) = default;
};

}  // namespace orvane
