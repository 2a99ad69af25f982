#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// What a goal aims at. Its JSON form has the members "skill", "activity",
// "level" and "kc", each only when present.
struct GoalTarget {
    std::optional<std::string> skill;
    std::optional<std::string> activity;
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> kc;

    // One number serves as the level of a skill target and the kill count of
    // an activity target; an explicit level or kill count wins.
    static GoalTarget make(std::optional<std::string> skill, std::optional<std::string> activity,
                           std::optional<std::int64_t> level, std::optional<std::int64_t> kc,
                           std::optional<std::int64_t> value);

    // The level when present, else the kill count.
    std::optional<std::int64_t> value() const { return level ? level : kc; }

    Json toJson() const;
    // Missing or null members are absent; a member of the wrong type fails.
    static GoalTarget fromJson(const Json& object);

    friend bool operator==(const GoalTarget&, const GoalTarget&) = default;
};

}  // namespace orvane
