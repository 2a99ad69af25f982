/*
 * Derives the timers panel's texts from its row count and picks the colour of a timer's value. The
 * empty text is set only for zero rows, so its presence tells the caller which state to draw.
 */
#include "features/today/TodayTimersPanelContent.h"

namespace orvane {

TodayTimersPanelContent TodayTimersPanelContent::make(std::size_t rowCount) {
    TodayTimersPanelContent content;
    content.detail = rowCount == 0 ? "None active" : std::to_string(rowCount) + " active";
    if (rowCount == 0) {
        content.empty = TodayPanelEmptyText{TodaySoftIconKind::sessionHourglass, "No active timers",
                                            "Complete a timed routine or start a custom reminder."};
    }
    return content;
}

ColorToken TodayTimersPanelContent::valueColor(bool isReady) {
    return isReady ? ColorToken::accentAmber : ColorToken::accentMoss;
}

}  // namespace orvane
