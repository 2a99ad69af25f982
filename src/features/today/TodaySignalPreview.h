#pragma once

#include <string>

#include "kit/TodaySoftIconKind.h"

namespace orvane {

// What the Today page shows of one row of the live signals panel: a grow timer or a plug-in event, its texts already
// formatted.
struct TodaySignalPreview {
    std::string id;
    std::string title;
    std::string detail;
    std::string age;
    TodaySoftIconKind iconKind = TodaySoftIconKind::navigationActivities;
    friend bool operator==(const TodaySignalPreview&, const TodaySignalPreview&) = default;
};

}  // namespace orvane
