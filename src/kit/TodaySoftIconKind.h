#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "kit/ArtworkMetrics.h"

namespace orvane {

// The faceted icons of routines, skills, destinations and session events,
// each with its artwork name, spoken label and the symbol drawn when the
// artwork is missing.
enum class TodaySoftIconKind {
    routineHerbRun,
    routineBirdhouseRun,
    routineFarmingContract,
    routineDailies,
    skillHerblore,
    skillFarming,
    plannerRequiredItems,
    navigationToday,
    navigationSessions,
    navigationTools,
    navigationRoutines,
    navigationGoals,
    navigationSkills,
    navigationActivities,
    navigationCodex,
    navigationProfile,
    navigationSettings,
    sessionHourglass,
    sessionActive,
    sessionLoot,
    sessionDeath,
    sessionGrave,
    reentryBrief,
};

inline constexpr std::size_t todaySoftIconKindCount = 23;

std::string_view todaySoftIconAssetName(TodaySoftIconKind kind);
std::string_view todaySoftIconAccessibilityLabel(TodaySoftIconKind kind);
std::string_view todaySoftIconFallbackSymbol(TodaySoftIconKind kind);

// Every kind in declaration order.
const std::array<TodaySoftIconKind, todaySoftIconKindCount>& allTodaySoftIconKinds();

// The icon's shadow grows with its side but never below one point.
DropShadow todaySoftIconShadow(double size);

}  // namespace orvane
