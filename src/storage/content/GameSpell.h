#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One combat spell row of the content pack.
struct GameSpell {
    std::string slug;
    std::string name;
    std::string spellbook;
    std::optional<std::int64_t> baseMaxHit;
    std::string sourceURL;
    std::optional<std::int64_t> sourceRevision;
    bool isUnverified = false;

    friend bool operator==(const GameSpell&, const GameSpell&) = default;
};

}  // namespace orvane
