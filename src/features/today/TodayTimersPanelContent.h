#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "features/today/TodayPanelEmptyText.h"
#include "kit/ColorToken.h"

namespace orvane {

// The texts of the timers panel for a number of rows.
struct TodayTimersPanelContent {
    std::string detail;
    std::optional<TodayPanelEmptyText> empty;
    std::string footerActionTitle = "Manage timers";

    static TodayTimersPanelContent make(std::size_t rowCount);
    // A ready timer's value is amber, a running one's moss.
    static ColorToken valueColor(bool isReady);
};

}  // namespace orvane
