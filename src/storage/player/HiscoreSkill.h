#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One skill line of a hiscores fetch.
struct HiscoreSkill {
    std::string name;
    std::optional<std::int64_t> rank;
    std::int64_t level = 0;
    std::int64_t xp = 0;

    bool operator==(const HiscoreSkill&) const = default;
};

}  // namespace orvane
