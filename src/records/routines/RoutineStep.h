#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One step of a routine; isDone is its state in the run that was read.
struct RoutineStep {
    std::string id;
    std::string title;
    std::optional<std::string> note;
    std::optional<std::string> itemsNote;
    std::optional<std::string> locationHint;
    std::int64_t sort = 0;
    bool isDone = false;

    friend bool operator==(const RoutineStep&, const RoutineStep&) = default;
};

}  // namespace orvane
