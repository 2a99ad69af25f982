#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "features/shell/RootDestination.h"
#include "features/today/TodayPanelEmptyText.h"
#include "features/today/TodaySignalPreview.h"

namespace orvane {

// The texts of the live signals panel for a number of rows.
struct TodaySignalsPanelContent {
    std::string detail;
    std::optional<TodayPanelEmptyText> empty;
    // Without rows: a waiting line with its symbol instead of the link.
    std::optional<std::string> waitingLabel;
    std::string waitingSymbol;
    bool showsViewAll = false;
    // Every event the signals are drawn from is listed by session there.
    static constexpr RootDestination viewAllDestination = RootDestination::sessions;

    static TodaySignalsPanelContent make(std::size_t signalCount);
    // Whether rows shown for `shown` can take `next`'s texts where they are:
    // as many rows, each with the same icon and the same divider under it.
    // A new event usually only moves the texts down one row.
    static bool rewritesInPlace(const std::vector<TodaySignalPreview>& shown,
                                const std::vector<TodaySignalPreview>& next);
};

}  // namespace orvane
