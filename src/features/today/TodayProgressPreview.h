#pragma once

#include <string>

#include "kit/TodaySoftIconKind.h"

namespace orvane {

// What the Today page shows of one item of recent hiscores progress, its texts already formatted.
struct TodayProgressPreview {
    std::string id;
    std::string title;
    std::string detail;
    std::string reward;
    std::string age;
    TodaySoftIconKind iconKind = TodaySoftIconKind::navigationSkills;
    friend bool operator==(const TodayProgressPreview&, const TodayProgressPreview&) = default;
};

}  // namespace orvane
