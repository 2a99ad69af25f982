#pragma once

#include <string>

#include "kit/TodaySoftIconKind.h"

namespace orvane {

// The icon, title and message a Today panel shows when it has no rows.
struct TodayPanelEmptyText {
    TodaySoftIconKind iconKind;
    std::string title;
    std::string message;

    friend bool operator==(const TodayPanelEmptyText&, const TodayPanelEmptyText&) = default;
};

}  // namespace orvane
