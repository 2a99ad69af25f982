#pragma once

#include <memory>
#include <vector>

#include "features/mistakes/MistakeDetector.h"
#include "storage/player/MistakeDerivation.h"

namespace orvane {

// The shipped detectors behind the store's rebuild. Both lists are built once
// and shared; every derive returns its events in the one canonical order.
class MistakeDetectorDerivation final : public MistakeDerivation {
public:
    using Detectors = std::vector<std::shared_ptr<const MistakeDetector>>;

    // Prayer, then eating, then death detectors.
    static const Detectors& realFightDetectors();
    static const Detectors& drillDetectors();

    std::vector<MistakeEvent> deriveMistakes(const AttemptDetail& attempt,
                                             const std::vector<MistakeKindDef>& kinds) const override;
    // A drill known only from its stored result: its latencies, nothing else.
    std::vector<MistakeEvent> deriveMistakes(const SimResult& drill,
                                             const std::vector<MistakeKindDef>& kinds) const override;
    // A drill just played, with its live review and saved result.
    static std::vector<MistakeEvent> deriveDrillMistakes(const DrillReview& review, const SimResult& result,
                                                         const std::vector<MistakeKindDef>& kinds);
};

}  // namespace orvane
