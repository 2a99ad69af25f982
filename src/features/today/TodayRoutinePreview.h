#pragma once

#include <string>

#include "kit/TodaySoftIconKind.h"

namespace orvane {

// What the Today page shows of one row of the due-routines panel; `detail` reads "2 / 5 steps".
struct TodayRoutinePreview {
    std::string id;
    std::string title;
    std::string detail;
    TodaySoftIconKind iconKind = TodaySoftIconKind::routineDailies;
    bool isDone = false;
    friend bool operator==(const TodayRoutinePreview&, const TodayRoutinePreview&) = default;
};

}  // namespace orvane
