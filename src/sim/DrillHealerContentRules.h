#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// The healer mechanic of a scenario.
struct DrillHealerContentRules {
    std::optional<std::int64_t> count;
    std::optional<std::int64_t> spawnAtHP;
    std::optional<std::int64_t> spawnAtPct;
    std::optional<std::int64_t> spawnAtTick;
    std::optional<std::string> pathTo;
    bool tagRedirects = true;

    // A copy whose spawn tick, when present, is at least 1.
    DrillHealerContentRules normalised() const {
        DrillHealerContentRules rules = *this;
        if (rules.spawnAtTick) {
            rules.spawnAtTick = std::max<std::int64_t>(*rules.spawnAtTick, 1);
        }
        return rules;
    }

    bool operator==(const DrillHealerContentRules&) const = default;
};

}  // namespace orvane
