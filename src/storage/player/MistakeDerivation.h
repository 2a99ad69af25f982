#pragma once

#include <vector>

#include "records/attempts/AttemptDetail.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"

namespace orvane {

// Runs the mistake detectors over one recorded fight or one practice drill.
// The store's rebuild takes it as a parameter, so it never depends on the
// detectors themselves. Implementations never fail: no findings give an
// empty list.
class MistakeDerivation {
public:
    virtual ~MistakeDerivation() = default;

    // The real-fight detectors over one attempt with all its rows.
    virtual std::vector<MistakeEvent> deriveMistakes(const AttemptDetail& attempt,
                                                     const std::vector<MistakeKindDef>& kinds) const = 0;
    // The drill detectors over one stored practice result.
    virtual std::vector<MistakeEvent> deriveMistakes(const SimResult& drill,
                                                     const std::vector<MistakeKindDef>& kinds) const = 0;
};

}  // namespace orvane
