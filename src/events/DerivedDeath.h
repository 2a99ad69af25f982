#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// A death: what killed the player, where, and what it cost.
struct DerivedDeath {
    std::optional<std::string> killer;
    std::optional<std::string> location;
    std::optional<std::int64_t> valueLostGP;

    friend bool operator==(const DerivedDeath&, const DerivedDeath&) = default;
};

}  // namespace orvane
