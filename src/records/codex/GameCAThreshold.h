#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One combat-achievement reward tier and the points it needs.
struct GameCAThreshold {
    std::string id;
    std::int64_t points = 0;
    std::string rewardName;
    std::string wikiURL;

    bool operator==(const GameCAThreshold&) const = default;
};

}  // namespace orvane
