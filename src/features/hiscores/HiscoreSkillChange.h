#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// A skill that gained experience or levels between two snapshots.
struct HiscoreSkillChange {
    // As the newer snapshot spells it.
    std::string name;
    std::int64_t previousLevel = 0;
    std::int64_t currentLevel = 0;
    // Never negative.
    std::int64_t xpGained = 0;

    std::int64_t levelGained() const { return currentLevel > previousLevel ? currentLevel - previousLevel : 0; }

    friend bool operator==(const HiscoreSkillChange&, const HiscoreSkillChange&) = default;
};

}  // namespace orvane
