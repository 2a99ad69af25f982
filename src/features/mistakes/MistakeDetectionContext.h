#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/attempts/AttemptDetail.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/DrillReview.h"
#include "sim/SimResult.h"

namespace orvane {

// What every mistake detector is given: a recorded attempt, or a finished
// drill's review and stored result, and the kind definitions by id.
struct MistakeDetectionContext {
    using KindMap = std::map<std::string, MistakeKindDef, std::less<>>;

    std::string profileID;
    std::optional<AttemptDetail> attempt;
    std::optional<DrillReview> drillReview;
    std::optional<SimResult> simResult;
    KindMap kindDefs;

    // The definition of a kind id, or nothing.
    const MistakeKindDef* kind(std::string_view id) const;

    // Kinds by id; when two share an id the first in the list is kept.
    static KindMap kindMap(const std::vector<MistakeKindDef>& kinds);
};

}  // namespace orvane
