#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One notable drop of a boss.
struct GameDrop {
    std::string id;
    std::string bossSlug;
    std::string itemName;
    // The drop rate is one in this many.
    std::int64_t rarityDenominator = 0;
    bool isVerified = false;
    std::string wikiURL;

    bool operator==(const GameDrop&) const = default;
};

}  // namespace orvane
