/*
 * Names the combat achievement tiers and converts them to and from their stored text, with one
 * table serving both directions.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

enum class CombatAchievementTier { easy, medium, hard, elite, master, grandmaster };

// A new tier needs a row here and a larger array size. Without the row, its stored text is not
// recognised and the tier has no text to be written as.
inline constexpr std::array<RawValue<CombatAchievementTier>, 6> combatAchievementTierRawValues{{
    {CombatAchievementTier::easy, "easy"},
    {CombatAchievementTier::medium, "medium"},
    {CombatAchievementTier::hard, "hard"},
    {CombatAchievementTier::elite, "elite"},
    {CombatAchievementTier::master, "master"},
    {CombatAchievementTier::grandmaster, "grandmaster"},
}};

// Exact, case-sensitive match of the stored text.
inline std::optional<CombatAchievementTier> combatAchievementTier(std::string_view raw) {
    return fromRawValue(combatAchievementTierRawValues, raw);
}
inline std::string_view rawValue(CombatAchievementTier tier) { return toRawValue(combatAchievementTierRawValues, tier); }

}  // namespace orvane
