#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One step of a shared routine: its texts and order, never its state.
struct ExportedRoutineStepTemplate {
    std::string title;
    std::optional<std::string> note;
    std::optional<std::string> itemsNote;
    std::optional<std::string> locationHint;
    std::int64_t sort = 0;

    friend bool operator==(const ExportedRoutineStepTemplate&, const ExportedRoutineStepTemplate&) = default;
};

}  // namespace orvane
