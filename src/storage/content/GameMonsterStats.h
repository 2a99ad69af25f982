/*
 * Describes one combat target, with its defence bonuses reachable by field or, through
 * styleDefence, by combat style. Unverified rows can be represented too, and the flag lets a
 * reader filter them out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "storage/content/DpsCombatStyle.h"

namespace orvane {

// The combat stats of one target: one row of the content pack's monster_stats.
// Every stat is optional: unknown is absent, never zero.
struct GameMonsterStats {
    std::string slug;
    std::string name;
    std::optional<std::string> variant;
    std::optional<std::string> bossSlug;
    std::optional<std::int64_t> hitpoints;
    std::optional<std::int64_t> defenceLevel;
    std::optional<std::int64_t> magicLevel;
    std::optional<std::int64_t> stabDef;
    std::optional<std::int64_t> slashDef;
    std::optional<std::int64_t> crushDef;
    std::optional<std::int64_t> magicDef;
    std::optional<std::int64_t> rangedDef;
    std::optional<std::int64_t> size;
    std::optional<std::string> attributesJSON;
    std::optional<std::string> defenceReductionCapsJSON;
    bool unverified = false;

    // An empty result means the bonus is unknown, while 0 is a known bonus of zero; a caller that
    // writes value_or(0) loses that difference.
    std::optional<std::int64_t> styleDefence(DpsCombatStyle style) const {
        switch (style) {
            case DpsCombatStyle::stab: return stabDef;
            case DpsCombatStyle::slash: return slashDef;
            case DpsCombatStyle::crush: return crushDef;
            case DpsCombatStyle::ranged: return rangedDef;
            case DpsCombatStyle::magic: return magicDef;
        }
        // Reached just for a value outside the enum, which then reads the same as an unknown
        // bonus.
        return std::nullopt;
    }

    friend bool operator==(const GameMonsterStats&, const GameMonsterStats&) = default;
};

}  // namespace orvane
