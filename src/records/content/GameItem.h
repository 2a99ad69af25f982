#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One item of the game as the codex describes it.
struct GameItem {
    std::int64_t id = 0;
    std::string name;
    std::string slug;
    bool members = false;
    std::optional<std::int64_t> highAlch;
    std::optional<std::int64_t> buyLimit;
    std::string wikiURL;
    std::optional<std::vector<std::uint8_t>> icon;

    bool operator==(const GameItem&) const = default;
};

}  // namespace orvane
