#pragma once

#include <array>
#include <string>

#include "records/content/RecommendationStyle.h"
#include "records/profiles/AccountType.h"

namespace orvane {

// The choices and texts of the Settings preferences panel.
struct PreferencesPanelContent {
    static constexpr std::array<AccountType, 6> accountTypes{
        AccountType::main,         AccountType::ironman, AccountType::hardcoreIronman, AccountType::ultimateIronman,
        AccountType::groupIronman, AccountType::other};
    static constexpr std::array<RecommendationStyle, 5> recommendationStyles{
        RecommendationStyle::efficient, RecommendationStyle::relaxed, RecommendationStyle::profitable,
        RecommendationStyle::lowAttention, RecommendationStyle::ironman};

    static constexpr const char* styleCaption = "Used by Tonight\u2019s plan and Money-making in Tools.";
    static constexpr const char* traySwitchTitle = "Show tray icon";

    // What the tray switch's caption says, by whether the desktop has a tray.
    static std::string trayCaption(bool trayAvailable);
};

}  // namespace orvane
