/*
 * Builds the goals panel's texts from a goal count and whether a snapshot exists. A count of zero
 * switches the detail, the empty message and the footer title together, so `empty` is set exactly
 * when there are no goals. The ring's share and colour come from the shared progress helpers.
 */
#include "features/today/TodayGoalsPanelContent.h"

namespace orvane {

TodayGoalsPanelContent TodayGoalsPanelContent::make(std::size_t goalCount, bool hasSnapshot) {
    TodayGoalsPanelContent content;
    content.detail = goalCount == 0 ? "None yet" : std::to_string(goalCount) + " Active";
    if (goalCount == 0) {
        content.empty =
            TodayPanelEmptyText{TodaySoftIconKind::navigationGoals, "No active goals",
                                hasSnapshot ? "Your public levels are connected; choose what you want to work toward."
                                            : "Choose what you want to work toward."};
    }
    content.footerActionTitle = goalCount == 0 ? "Create a Goal" : "View all goals";
    return content;
}

double TodayGoalsPanelContent::arcFraction(double progress) { return clampedProgressFraction(progress); }

ColorToken TodayGoalsPanelContent::ringColor(OrvaneProgressTone tone) { return progressToneColor(tone); }

}  // namespace orvane
