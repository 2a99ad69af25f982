#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One activity line of a hiscores fetch (a boss's score is its kill count).
struct HiscoreActivity {
    std::string name;
    std::optional<std::int64_t> rank;
    std::optional<std::int64_t> score;

    friend bool operator==(const HiscoreActivity&, const HiscoreActivity&) = default;
};

}  // namespace orvane
