#pragma once

#include <vector>

#include "features/mistakes/PracticeRecommendation.h"
#include "features/mistakes/WeaknessInsufficientSample.h"

namespace orvane {

// The "Practice next" list and the kinds still gathering samples.
struct PracticeNextRecommendations {
    std::vector<PracticeRecommendation> items;             // in the profile's rank order
    std::vector<WeaknessInsufficientSample> insufficient;  // passed on whole

    bool hasData() const { return !items.empty() || !insufficient.empty(); }
    static PracticeNextRecommendations empty() { return {}; }

    bool operator==(const PracticeNextRecommendations&) const = default;
};

}  // namespace orvane
