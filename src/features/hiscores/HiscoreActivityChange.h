#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// An activity whose score rose, or that got a score, between two snapshots.
struct HiscoreActivityChange {
    // As the newer snapshot spells it.
    std::string name;
    // Absent when the older snapshot had no score for it or did not list it.
    std::optional<std::int64_t> previousScore;
    std::int64_t currentScore = 0;

    std::optional<std::int64_t> scoreGained() const {
        if (!previousScore) {
            return std::nullopt;
        }
        return currentScore > *previousScore ? currentScore - *previousScore : 0;
    }
    bool becameVisible() const { return !previousScore; }

    friend bool operator==(const HiscoreActivityChange&, const HiscoreActivityChange&) = default;
};

}  // namespace orvane
