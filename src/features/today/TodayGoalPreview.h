#pragma once

#include <string>

#include "kit/ProgressTone.h"
#include "kit/TodaySoftIconKind.h"

namespace orvane {

// What the Today page shows of one cell of the goals panel; `progress` 1 is 100 % and may lie outside 0…1.
struct TodayGoalPreview {
    std::string id;
    std::string title;
    std::string detail;
    double progress = 0;
    TodaySoftIconKind iconKind = TodaySoftIconKind::navigationGoals;
    OrvaneProgressTone tone = OrvaneProgressTone::primary;
    friend bool operator==(const TodayGoalPreview&, const TodayGoalPreview&) = default;
};

}  // namespace orvane
