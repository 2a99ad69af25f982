#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/goals/PlayerGoal.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// What the template import control and its sheet need of the application
// model. Everything here lives on the main thread.
class TemplateImportModel {
public:
    virtual ~TemplateImportModel() = default;

    virtual std::optional<std::string> activeProfileID() const = 0;
    virtual Instant now() const = 0;

    // Each stores the record and answers the failure text: none when it was
    // stored, the reason when it was not (no store open included).
    virtual Task<std::optional<std::string>> addGoal(PlayerGoal goal) = 0;
    virtual Task<std::optional<std::string>> addRoutine(PlayerRoutine routine) = 0;

    // Emitted when the active profile changes.
    virtual Signal<>& activeProfileChanged() = 0;
};

}  // namespace orvane
