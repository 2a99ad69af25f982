#pragma once

#include <optional>

#include "foundation/Instant.h"
#include "records/facts/FactSource.h"

namespace orvane {

// Where the lane levels came from: the source badge and, for hiscores, their age.
struct DpsLevelsSourceContent {
    std::optional<FactSource> sourceBadge;
    std::optional<Instant> freshnessTimestamp;

    static DpsLevelsSourceContent build(FactSource source, std::optional<Instant> fetchedAt) {
        DpsLevelsSourceContent content;
        if (source != FactSource::unknown) {
            content.sourceBadge = source;
        }
        if (source == FactSource::synced) {
            content.freshnessTimestamp = fetchedAt;
        }
        return content;
    }

    friend bool operator==(const DpsLevelsSourceContent&, const DpsLevelsSourceContent&) = default;
};

}  // namespace orvane
