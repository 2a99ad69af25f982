/*
 * Narrows the attack styles to those drawn in flight and gives each its id text and model name.
 */
#pragma once

#include <optional>
#include <string_view>

#include "sim/JadAttackStyle.h"

namespace orvane {

// The attacks that fly: each has its own model.
enum class ArenaProjectileStyle { magic, ranged };

// Ends each flight's id, so the texts must differ between styles.
constexpr std::string_view rawValue(ArenaProjectileStyle style) {
    return style == ArenaProjectileStyle::magic ? "magic" : "ranged";
}

constexpr std::string_view projectileModelName(ArenaProjectileStyle style) {
    return style == ArenaProjectileStyle::magic ? "jad-magic-projectile" : "jad-ranged-projectile";
}

// Melee never flies.
constexpr std::optional<ArenaProjectileStyle> projectileStyle(JadAttackStyle style) {
    switch (style) {
        case JadAttackStyle::magic:
            return ArenaProjectileStyle::magic;
        case JadAttackStyle::ranged:
            return ArenaProjectileStyle::ranged;
        case JadAttackStyle::melee:
            return std::nullopt;
    }
    // Reached only by a value outside the named enumerators, which would otherwise run off the end
    // of the function.
    return std::nullopt;
}

}  // namespace orvane
