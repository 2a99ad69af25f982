#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "features/today/TodayPanelEmptyText.h"

namespace orvane {

// The texts of the due-routines panel for a number of rows.
struct TodayDuePanelContent {
    // Steps of the unfolded routine shown in place; the rest sit behind a link.
    static constexpr std::size_t visibleStepLimit = 3;

    std::string detail;
    std::optional<TodayPanelEmptyText> empty;
    std::string footerLabel;
    std::string footerSymbol;
    std::string footerActionTitle;

    static TodayDuePanelContent make(std::size_t rowCount, bool hasSavedRoutines);

    static std::size_t visibleStepCount(std::size_t stepCount);
    // "2 more steps…" when the routine has more steps than are shown.
    static std::optional<std::string> moreStepsText(std::size_t stepCount);
};

}  // namespace orvane
