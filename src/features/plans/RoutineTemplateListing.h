#pragma once

#include <string>
#include <vector>

#include "records/routines/GameRoutineTemplate.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// The rows of the routine-template sheet.
class RoutineTemplateListing {
public:
    // Added only together with "dailies", never on its own.
    static constexpr const char* companionSlug = "tears-of-guthix";

    struct Row {
        const GameRoutineTemplate* routineTemplate = nullptr;
        std::string icon;
        // "6 steps · Daily".
        std::string detail;
        // Some routine already names this template: "Add" is disabled.
        bool isAdded = false;
    };

    // The rows point into `templates`, which must outlive them.
    static std::vector<Row> rows(const std::vector<GameRoutineTemplate>& templates,
                                 const std::vector<PlayerRoutine>& routines);
};

}  // namespace orvane
