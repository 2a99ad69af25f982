#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One step of a routine template.
struct GameRoutineTemplateStep {
    std::string templateSlug;
    std::int64_t sort = 0;
    std::string title;
    std::string note;
    std::optional<std::string> itemsNote;
    std::optional<std::string> locationHint;
    std::optional<std::string> requirementNote;

    // templateSlug, ":" and the sort in decimal.
    std::string id() const { return templateSlug + ":" + std::to_string(sort); }

    bool operator==(const GameRoutineTemplateStep&) const = default;
};

}  // namespace orvane
