#pragma once

#include <string>
#include <string_view>

#include "kit/ColorToken.h"
#include "kit/FreshnessState.h"
#include "kit/OrvaneState.h"
#include "records/facts/FactSource.h"
#include "records/goals/ProgressConfidenceState.h"

namespace orvane {

// What one badge shows: a symbol name, a title and a tint.
struct BadgeStyle {
    std::string_view symbol;
    std::string_view title;
    ColorToken tint;
};

BadgeStyle sourceBadgeStyle(FactSource source);
BadgeStyle freshnessBadgeStyle(FreshnessState state);
BadgeStyle stateBadgeStyle(OrvaneState state);
BadgeStyle progressConfidenceBadgeStyle(ProgressConfidenceState state);

// Accessibility labels and tips of the badges.
std::string sourceBadgeAccessibleName(FactSource source);
std::string freshnessBadgeAccessibleName(FreshnessState state);

}  // namespace orvane
