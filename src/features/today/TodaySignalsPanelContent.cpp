#include "features/today/TodaySignalsPanelContent.h"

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

}  // namespace orvane
