#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

// The levels a saved loadout is calculated with.
struct DpsLoadoutLevels {
    std::int64_t attack = 1;
    std::int64_t strength = 1;
    std::int64_t ranged = 1;
    std::int64_t magic = 1;
    std::optional<std::int64_t> prayer;

    friend bool operator==(const DpsLoadoutLevels&, const DpsLoadoutLevels&) = default;
};

}  // namespace orvane
