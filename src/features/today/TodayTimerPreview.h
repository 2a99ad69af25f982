#pragma once

#include <string>

#include "kit/TodaySoftIconKind.h"

namespace orvane {

// What the Today page shows of one row of the timers panel at one instant; `value` is "Ready" or the formatted
// countdown.
struct TodayTimerPreview {
    std::string id;
    std::string title;
    std::string detail;
    std::string value;
    TodaySoftIconKind iconKind = TodaySoftIconKind::sessionHourglass;
    bool isReady = false;
    friend bool operator==(const TodayTimerPreview&, const TodayTimerPreview&) = default;
};

}  // namespace orvane
