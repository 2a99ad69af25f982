#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/mistakes/WeaknessTrendDirection.h"

namespace orvane {

// One mistake kind a finished drill caught.
struct PostDrillReviewLine {
    std::string kindID;
    std::string kindName;
    std::int64_t sessionEvents = 0;
    std::optional<std::int64_t> sessionOpportunities;  // switch latencies, for late switches only
    std::optional<WeaknessTrendDirection> trend;       // the kind's drill trend
    std::string sentence;

    const std::string& id() const { return kindID; }

    friend bool operator==(const PostDrillReviewLine&, const PostDrillReviewLine&) = default;
};

}  // namespace orvane
