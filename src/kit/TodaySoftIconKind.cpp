/*
 * Gives each icon kind its asset name, accessibility label and fallback symbol, plus a fixed list
 * of the kinds and a shadow scaled to the icon. The three text lookups go through the switch in
 * texts and each return one field of its result, so that switch is the single place to change
 * them. The list is written separately, so a new kind has to be added to both, together with
 * todaySoftIconKindCount.
 */
#include "kit/TodaySoftIconKind.h"

#include <algorithm>

namespace orvane {
namespace {

// The views point at string literals, which last for the whole program, so the accessors can
// return them after this struct is gone.
struct IconTexts {
    std::string_view assetName;
    std::string_view label;
    std::string_view fallback;
};

// Shared by the routine, skill, planner and navigation kinds and the session timer, and by values
// outside the enumeration.
constexpr std::string_view genericFallback = "cube.transparent";

IconTexts texts(TodaySoftIconKind kind) {
    using K = TodaySoftIconKind;
    switch (kind) {
        case K::routineHerbRun:
            return {"RoutineHerbRun", "Herb Run", genericFallback};
        case K::routineBirdhouseRun:
            return {"RoutineBirdhouseRun", "Bird House Run", genericFallback};
        case K::routineFarmingContract:
            return {"RoutineFarmingContract", "Farming Contract", genericFallback};
        case K::routineDailies:
            return {"RoutineDailies", "Daily routine", genericFallback};
        case K::skillHerblore:
            return {"SkillHerblore", "Herblore", genericFallback};
        case K::skillFarming:
            return {"SkillFarming", "Farming", genericFallback};
        case K::plannerRequiredItems:
            return {"PlannerRequiredItems", "Required supplies", genericFallback};
        case K::navigationToday:
            return {"NavToday", "Today", genericFallback};
        // Sessions shares the hourglass artwork; only its label differs.
        case K::navigationSessions:
            return {"SessionHourglass", "Sessions", genericFallback};
        case K::navigationTools:
            return {"NavTools", "Tools", genericFallback};
        case K::navigationRoutines:
            return {"NavRoutines", "Routines", genericFallback};
        case K::navigationGoals:
            return {"NavGoals", "Goals", genericFallback};
        case K::navigationSkills:
            return {"NavSkills", "Skills", genericFallback};
        case K::navigationActivities:
            return {"NavActivities", "Activities", genericFallback};
        case K::navigationCodex:
            return {"NavCodex", "Codex", genericFallback};
        case K::navigationProfile:
            return {"NavProfile", "Profile", genericFallback};
        case K::navigationSettings:
            return {"NavSettings", "Settings", genericFallback};
        case K::sessionHourglass:
            return {"SessionHourglass", "Session timer", genericFallback};
        // The remaining kinds have fallback symbols of their own, so they stay distinct even when
        // the symbol is shown.
        case K::sessionActive:
            return {"SessionActive", "Active session", "bolt.fill"};
        case K::sessionLoot:
            return {"SessionLoot", "Loot", "bag.fill"};
        case K::sessionDeath:
            return {"SessionDeath", "Death", "xmark.octagon.fill"};
        case K::sessionGrave:
            return {"SessionGrave", "Gravestone", "mountain.2.fill"};
        case K::reentryBrief:
            return {"ReentryBrief", "While you were away", "moon.zzz.fill"};
    }
    // A value that matches no case gets empty texts but still a fallback symbol.
    return {"", "", genericFallback};
}

}  // namespace

std::string_view todaySoftIconAssetName(TodaySoftIconKind kind) { return texts(kind).assetName; }

std::string_view todaySoftIconAccessibilityLabel(TodaySoftIconKind kind) { return texts(kind).label; }

std::string_view todaySoftIconFallbackSymbol(TodaySoftIconKind kind) { return texts(kind).fallback; }

const std::array<TodaySoftIconKind, todaySoftIconKindCount>& allTodaySoftIconKinds() {
    using K = TodaySoftIconKind;
    // Built once and returned by reference, which stays valid for later calls. Too many entries
    // for the count fail to compile, while too few would leave value-initialised ones at the end.
    static const std::array<TodaySoftIconKind, todaySoftIconKindCount> kinds{
        K::routineHerbRun,     K::routineBirdhouseRun,  K::routineFarmingContract, K::routineDailies,
        K::skillHerblore,      K::skillFarming,         K::plannerRequiredItems,   K::navigationToday,
        K::navigationSessions, K::navigationTools,      K::navigationRoutines,     K::navigationGoals,
        K::navigationSkills,   K::navigationActivities, K::navigationCodex,        K::navigationProfile,
        K::navigationSettings, K::sessionHourglass,     K::sessionActive,          K::sessionLoot,
        K::sessionDeath,       K::sessionGrave,         K::reentryBrief,
    };
    return kinds;
}

// Both scaled values have a floor of 1 so that they don't vanish on small icons: size 20 gives 1
// and 1 (0.8 raised), size 50 gives 2.5 and 2.
DropShadow todaySoftIconShadow(double size) { return {0.24, std::max(1.0, 0.05 * size), std::max(1.0, 0.04 * size)}; }

}  // namespace orvane
