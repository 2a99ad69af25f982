#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/attempts/ManualAttemptEntry.h"
#include "features/attempts/ManualAttemptSaveResult.h"
#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/attempts/CombatAttempt.h"
#include "records/mistakes/DeathAttemptSuggestion.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane {

class AttemptTrendsModel;

// What the attempts tool and the manual attempt sheet read of the
// application model and ask of it. Everything lives on the main thread; the
// operations never throw and report failures in the trends model's issue.
class AttemptsToolModel {
public:
    virtual ~AttemptsToolModel() = default;

    virtual AttemptTrendsModel& trends() = 0;
    virtual std::optional<std::string> activeProfileID() const = 0;
    virtual std::string rsn() const = 0;
    virtual std::vector<DrillScenarioDefinition> drillScenarios() const = 0;
    virtual Instant now() const = 0;

    // Loads the trends for one encounter (none: all) with the store, the
    // active profile and the content's mistake kinds, then announces.
    virtual Task<void> loadTrends(std::optional<std::string> encounterSlug) = 0;
    // Reads one attempt's detail into the trends model, then announces.
    virtual Task<void> loadAttemptDetail(std::string id) = 0;
    // Stores the death as an attempt and reloads for the encounter; none
    // without a store or profile, or when the store refuses.
    virtual Task<std::optional<CombatAttempt>> acceptDeathAttemptSuggestion(
        DeathAttemptSuggestion suggestion, std::optional<std::string> reloadEncounterSlug) = 0;
    // Stores a hand-logged attempt, reloads the trends for the encounter
    // with the kinds of the last load and announces.
    virtual Task<ManualAttemptSaveResult> saveManualAttempt(ManualAttemptEntry entry,
                                                            std::optional<std::string> reloadEncounterSlug) = 0;
    // Switches the Tools tab to its Practice tool.
    virtual void showPracticeTool() = 0;

    // The application model's change announcement.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
