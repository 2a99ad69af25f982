#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// A boss kill count reported by one event, with the kill's time.
struct DerivedKillCount {
    std::string bossName;
    std::string bossSlug;
    std::int64_t count = 0;
    std::optional<double> seconds;
    bool isPersonalBest = false;

    friend bool operator==(const DerivedKillCount&, const DerivedKillCount&) = default;
};

}  // namespace orvane
