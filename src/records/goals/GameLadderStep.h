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

    bool operator==(const GameLadderStep&) const = default;
};

}  // namespace orvane
