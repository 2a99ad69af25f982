#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "features/today/TodayPanelEmptyText.h"
#include "kit/ColorToken.h"
#include "kit/ProgressTone.h"

namespace orvane {

// The texts of the goals panel and the drawing of one goal's ring.
struct TodayGoalsPanelContent {
    std::string detail;
    std::optional<TodayPanelEmptyText> empty;
    std::string footerActionTitle;

    // The empty message speaks of public levels only once a snapshot holds them.
    static TodayGoalsPanelContent make(std::size_t goalCount, bool hasSnapshot);

    // The share of the circle the arc covers: progress held to 0…1.
    static double arcFraction(double progress);
    static ColorToken ringColor(OrvaneProgressTone tone);
};

}  // namespace orvane
