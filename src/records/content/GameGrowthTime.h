#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// How long one kind of crop or timer takes; identified by its kind.
struct GameGrowthTime {
    std::string kind;
    std::string label;
    std::optional<std::int64_t> minutes;
    bool isVerified = false;
    std::string wikiURL;

    bool operator==(const GameGrowthTime&) const = default;
};

}  // namespace orvane
