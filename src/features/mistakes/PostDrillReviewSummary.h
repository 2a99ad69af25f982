#pragma once

#include <string>
#include <vector>

#include "features/mistakes/PostDrillReviewLine.h"

namespace orvane {

// The review a drill screen shows once a drill is saved.
struct PostDrillReviewSummary {
    std::string scenarioTitle;
    std::vector<PostDrillReviewLine> lines;  // most events first, then by kind id
    std::string headline;

    bool isClean() const { return lines.empty(); }

    friend bool operator==(const PostDrillReviewSummary&, const PostDrillReviewSummary&) = default;
};

}  // namespace orvane
