#pragma once

#include <string>

namespace orvane {

// The completion state of a quest, diary, diary task or combat-achievement task.
struct DerivedCompletion {
    std::string entityType;  // "quest", "achievement_diary", "diary_task", "ca_task" or "ca_task_name"
    std::string entityKey;
    bool completed = false;

    friend bool operator==(const DerivedCompletion&, const DerivedCompletion&) = default;
};

}  // namespace orvane
