#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// Where the player's true combat-achievement completions came from.
struct CASyncStatus {
    std::int64_t connectCount = 0;  // by task id, synced
    std::int64_t dinkCount = 0;     // by task-name slug, any source but manual
    std::int64_t manualCount = 0;   // either kind, manual

    // "Sync: Connect N · Dink N · Manual N".
    std::string line() const {
        return "Sync: Connect " + std::to_string(connectCount) + " \u00B7 Dink " + std::to_string(dinkCount) +
               " \u00B7 Manual " + std::to_string(manualCount);
    }

    bool operator==(const CASyncStatus&) const = default;
};

}  // namespace orvane
