/*
 * Holds a boss's details, where absent is distinct from zero or empty: a missing combatLevel is
 * not 0, and a missing icon differs from an empty byte vector.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One boss; identified by its slug.
struct GameBoss {
    std::string slug;
    std::string name;
    std::optional<std::string> hiscoreActivityName;
    std::optional<std::int64_t> combatLevel;
    std::optional<std::int64_t> hitpoints;
    std::string wikiURL;
    std::optional<std::vector<std::uint8_t>> icon;

    bool operator==(const GameBoss&) const = default;
};

}  // namespace orvane
