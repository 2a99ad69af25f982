#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JsonFwd.h"

namespace orvane {

// The detailed metrics kept in a practice result's metrics JSON text under
// "switch_latencies_ms", "best_streak", "damage_taken" and "supplies_used".
struct SimResultMetrics {
    std::vector<std::int64_t> switchLatenciesMs{};
    std::int64_t bestStreak = 0;
    std::int64_t damageTaken = 0;
    std::int64_t suppliesUsed = 0;

    // Raises the three counts to at least 0; latencies are kept as given.
    static SimResultMetrics make(std::vector<std::int64_t> switchLatenciesMs, std::int64_t bestStreak,
                                 std::int64_t damageTaken, std::int64_t suppliesUsed);

    // The given JSON text with the four metric keys set and every other key
    // kept, compact with sorted keys. A base that is not a JSON object counts as "{}".
    std::string merging(std::string_view baseJSON) const;
    // A JSON object with the four keys only.
    std::string encodeJSONString() const;

    // Lenient reading of a metrics text: absent when it is not a JSON object or
    // holds none of the four keys; unusable values read as 0 or are skipped.
    static std::optional<SimResultMetrics> decode(std::string_view text);

    // Strict coding: all four keys required, no clamping, written in field order.
    nlohmann::ordered_json toJson() const;
    static SimResultMetrics fromJson(const Json& object);

    friend bool operator==(const SimResultMetrics&, const SimResultMetrics&) = default;
};

}  // namespace orvane
