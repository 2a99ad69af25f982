#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "features/today/TodayPanelEmptyText.h"

namespace orvane {

// The texts of the live signals panel for a number of rows.
struct TodaySignalsPanelContent {
    std::string detail;
    std::optional<TodayPanelEmptyText> empty;
    // Without rows: a waiting line with its symbol instead of the link.
    std::optional<std::string> waitingLabel;
    std::string waitingSymbol;
    bool showsViewAll = false;

    static TodaySignalsPanelContent make(std::size_t signalCount);
};

}  // namespace orvane
