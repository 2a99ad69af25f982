#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/TodaySoftIconKind.h"

namespace orvane {

// One row of the sample plan's "Why this plan?" well.
struct TodayStarterReason {
    TodaySoftIconKind iconKind;
    std::string_view title;
    std::string_view detail;
};

// The texts of the "Tonight’s Plan" panel. It always plans for the same
// window; a window chosen in the tonight sheet stays in the sheet.
struct TodayStarterPanelContent {
    static constexpr std::int64_t planWindowMinutes = 45;
    static constexpr std::string_view title = "Tonight\u2019s Plan";
    static constexpr std::string_view adjustTitle = "Adjust";

    static constexpr std::string_view emptyTitle = "How long do you have?";
    static constexpr std::string_view emptyHint =
        "Pick 15\u201390 minutes and Orvane suggests routines, goal steps, or a quick win.";
    static constexpr std::string_view emptyFooter = "Not configured";
    static constexpr std::string_view emptyAction = "Tonight I have\u2026";

    // The fixed sample plan of design-time previews; nothing in it comes
    // from the player's data.
    static constexpr std::string_view sampleTitle = "Herb Runs + Contracts";
    static constexpr std::string_view sampleSubtitle = "Efficient GP and XP with low variance.";
    static constexpr std::string_view sampleReasonsTitle = "Why this plan?";
    static constexpr std::array<TodayStarterReason, 3> sampleReasons{{
        {TodaySoftIconKind::plannerRequiredItems, "High consistent GP/hr", "Great return for the time invested."},
        {TodaySoftIconKind::skillHerblore, "Supports multiple goals", "Funds herblore and other priorities."},
        {TodaySoftIconKind::skillFarming, "Low intensity", "Relaxed, AFK-friendly progression."},
    }};
    static constexpr std::string_view sampleEstimate = "Est. 1h 30m \u2013 2h";
    static constexpr std::string_view sampleAction = "View Plan";

    // "45m window".
    static std::string windowText(std::int64_t minutes);
};

}  // namespace orvane
