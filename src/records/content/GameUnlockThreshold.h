#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// A notable unlock reached at one level of a skill.
struct GameUnlockThreshold {
    std::string id;
    std::string skill;
    std::int64_t level = 0;
    std::string unlockName;
    std::optional<std::string> note;

    bool operator==(const GameUnlockThreshold&) const = default;
};

}  // namespace orvane
