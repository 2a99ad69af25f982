#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/hiscores/RankedTrainingMethod.h"
#include "records/content/XPTableEntry.h"
#include "records/hiscores/GameTrainingMethod.h"

namespace orvane {

// XP still needed for a goal and the curated methods of a skill, ranked.
namespace XPTargetCalculator {

// XP is held to the game's cap before any arithmetic, so no figure wraps.
inline constexpr std::int64_t maxXP = 200'000'000;

// The XP of `level` held to 1…126; none when the table lacks that level.
std::optional<std::int64_t> xpForLevel(std::int64_t level, const std::vector<XPTableEntry>& table);

// Never negative; a negative current XP counts as 0.
std::int64_t xpRemaining(std::int64_t currentXP, std::int64_t targetXP);

// None for a rate below 1.
std::optional<double> hours(std::int64_t xpRemaining, std::int64_t xpPerHour);

// Rounded half away from zero; none without a figure, held to the integer range.
std::optional<std::int64_t> gpCost(std::int64_t xpRemaining, std::optional<double> gpPerXp);

// The methods of `skill` (any letter case), eligible ones first, then by the
// higher top rate; ties keep their incoming order.
std::vector<RankedTrainingMethod> rank(const std::vector<GameTrainingMethod>& methods, const std::string& skill,
                                       std::int64_t currentXP, std::int64_t targetXP,
                                       const std::optional<std::map<std::string, std::int64_t>>& skillLevels,
                                       const std::set<std::string>& completedQuestSlugs,
                                       const std::set<std::string>& trackedQuestSlugs);

}  // namespace XPTargetCalculator

}  // namespace orvane
