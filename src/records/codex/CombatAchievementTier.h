/*
 * Keeps the combat-achievement tiers and their stored texts in one table, so that
 * combatAchievementTier and rawValue agree in both directions. Text that matches no row gives an
 * empty optional.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class CombatAchievementTier { easy, medium, hard, elite, master, grandmaster };

template <>
struct EnumText<CombatAchievementTier> {
    // A new tier needs its own row and a larger size than 6; changing a text here stops previously
    // stored values from parsing.
    static constexpr std::array<std::pair<CombatAchievementTier, std::string_view>, 6> values{{
        {CombatAchievementTier::easy, "easy"},
        {CombatAchievementTier::medium, "medium"},
        {CombatAchievementTier::hard, "hard"},
        {CombatAchievementTier::elite, "elite"},
        {CombatAchievementTier::master, "master"},
        {CombatAchievementTier::grandmaster, "grandmaster"},
    }};
};

// Exact, case-sensitive match of the stored text.
inline std::optional<CombatAchievementTier> combatAchievementTier(std::string_view raw) {
    return fromString<CombatAchievementTier>(raw);
}
inline std::string_view rawValue(CombatAchievementTier tier) { return toString(tier); }

}  // namespace orvane
