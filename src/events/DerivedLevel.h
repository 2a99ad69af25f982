#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// A skill level reported by one event.
struct DerivedLevel {
    std::string skill;
    std::int64_t level = 0;
    std::optional<std::int64_t> xp;
    std::optional<std::int64_t> boostedLevel;

    friend bool operator==(const DerivedLevel&, const DerivedLevel&) = default;
};

}  // namespace orvane
