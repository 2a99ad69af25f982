#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/attempts/AttemptReadinessTelemetry.h"
#include "features/mistakes/WeaknessProfile.h"
#include "records/attempts/AttemptDetail.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"

namespace orvane {

// Folds the top weakness into a boss readiness assessment's evidence as one
// "clean rate" component.
class WeaknessReadiness {
public:
    // "<kind name> clean rate", scored 1 − the top row's rate.
    static std::optional<AttemptReadinessComponent> knownWeaknessComponent(const WeaknessProfile& profile);
    // "<kind name>: 3 of 12 chances (25%)".
    static std::optional<std::string> evidenceLine(const WeaknessProfile& profile);
    // Replaces any earlier clean-rate component by the profile's, at the end,
    // and rescores the evidence as the mean of all components.
    static std::optional<AttemptReadinessTelemetry> mergingKnownWeakness(
        const std::optional<AttemptReadinessTelemetry>& telemetry, const WeaknessProfile& profile);
    // The same over a profile of all encounters built from the records.
    static std::optional<AttemptReadinessTelemetry> mergingKnownWeakness(
        const std::optional<AttemptReadinessTelemetry>& telemetry, const std::vector<MistakeEvent>& events,
        const std::vector<AttemptDetail>& attempts, const std::vector<SimResult>& simResults,
        const std::vector<MistakeKindDef>& kinds);
};

}  // namespace orvane
