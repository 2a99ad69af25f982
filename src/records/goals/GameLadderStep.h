#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One step of the boss progression ladder.
struct GameLadderStep {
    std::int64_t sort = 0;
    std::string bossSlug;
    std::string why;
    std::string wikiURL;

    // A step is known by its place on the ladder.
    std::string id() const { return std::to_string(sort); }

    bool operator==(const GameLadderStep&) const = default;
};

}  // namespace orvane
