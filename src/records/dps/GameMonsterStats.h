#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/dps/DpsCombatStyle.h"

namespace orvane {

// Combat stats of one target; identified by its slug. Absent stats are unknown.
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
    // The ranged defence against thrown weapons (light) and crossbows (heavy);
    // rangedDef is the one against bows.
    std::optional<std::int64_t> rangedLightDef = std::nullopt;
    std::optional<std::int64_t> rangedHeavyDef = std::nullopt;
    std::optional<std::int64_t> magicAttack = std::nullopt;  // the target's own magic attack bonus
    std::optional<bool> slayerMonster = std::nullopt;        // absent when the pack does not say
    // Taken off every accurate melee or ranged hitsplat (negative adds); 0 when none.
    std::int64_t flatArmour = 0;
    // The spell element the target is weak to ("air", "water", "earth", "fire") and by how many percent.
    std::optional<std::string> weaknessElement = std::nullopt;
    std::int64_t weaknessSeverity = 0;

    // The defence bonus against a style; absent when unknown.
    std::optional<std::int64_t> styleDefence(DpsCombatStyle style) const {
        switch (style) {
            case DpsCombatStyle::stab:
                return stabDef;
            case DpsCombatStyle::slash:
                return slashDef;
            case DpsCombatStyle::crush:
                return crushDef;
            case DpsCombatStyle::ranged:
                return rangedDef;
            case DpsCombatStyle::magic:
                return magicDef;
        }
        return std::nullopt;
    }

    bool operator==(const GameMonsterStats&) const = default;
};

}  // namespace orvane
