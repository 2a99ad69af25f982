#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// A combat spell.
struct GameSpell {
    std::string slug;
    std::string name;
    std::string spellbook;
    std::optional<std::int64_t> baseMaxHit;
    std::string sourceURL;
    std::optional<std::int64_t> sourceRevision;
    bool isUnverified = false;
    std::optional<std::string> element = std::nullopt;  // "air", "water", "earth", "fire"; absent for others

    bool operator==(const GameSpell&) const = default;
};

}  // namespace orvane
