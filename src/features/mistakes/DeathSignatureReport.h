#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "features/mistakes/DeathSignatureCluster.h"

namespace orvane {

// What the recent deaths at an encounter say: nothing yet, no shared way of
// dying, or the largest cluster.
struct DeathSignatureReport {
    enum class Kind { hidden, noPattern, pattern };

    Kind kind = Kind::hidden;
    std::int64_t total = 0;                        // usable deaths, for noPattern
    std::optional<DeathSignatureCluster> cluster;  // for pattern

    static DeathSignatureReport hidden() { return {}; }
    static DeathSignatureReport noPattern(std::int64_t total) { return {Kind::noPattern, total, std::nullopt}; }
    static DeathSignatureReport pattern(DeathSignatureCluster cluster) {
        return {Kind::pattern, 0, std::move(cluster)};
    }

    friend bool operator==(const DeathSignatureReport&, const DeathSignatureReport&) = default;
};

}  // namespace orvane
