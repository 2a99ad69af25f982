/*
 * Derives the panel's texts from the row count alone and decides whether drawn rows can be reused.
 * make() switches between two states: with zero rows the empty text and waiting line are set,
 * otherwise the link is shown. rewritesInPlace() compares only what shapes a row, so differing ids
 * or texts alone do not force a rebuild.
 */
#include "features/today/TodaySignalsPanelContent.h"

#include "features/today/TodayRowDividers.h"

namespace orvane {

TodaySignalsPanelContent TodaySignalsPanelContent::make(std::size_t signalCount) {
    TodaySignalsPanelContent content;
    content.detail = signalCount == 0 ? "Offline" : std::to_string(signalCount);
    if (signalCount == 0) {
        content.empty =
            TodayPanelEmptyText{TodaySoftIconKind::navigationActivities, "No live signals yet",
                                "Connect Dink or Orvane Connect in Settings to see RuneLite activity here."};
        content.waitingLabel = "Waiting for RuneLite activity";
        content.waitingSymbol = "bolt.slash";
    }
    content.showsViewAll = signalCount > 0;
    return content;
}

bool TodaySignalsPanelContent::rewritesInPlace(const std::vector<TodaySignalPreview>& shown,
                                               const std::vector<TodaySignalPreview>& next) {
    // Must come first: the loop indexes both lists by the size of `shown`.
    if (shown.size() != next.size()) {
        return false;
    }
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // The divider depends on the last row's id, so it is evaluated within each list
        // separately.
        if (shown[index].iconKind != next[index].iconKind ||
            todayRowHasDivider(shown, index) != todayRowHasDivider(next, index)) {
            return false;
        }
    }
    return true;
}

}  // namespace orvane
