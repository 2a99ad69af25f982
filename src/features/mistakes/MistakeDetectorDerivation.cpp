/*
 * Runs a fixed set of detectors over one attempt or one drill and returns their mistakes as a
 * single sorted list. Each derive fills a MistakeDetectionContext with what its source offers,
 * picks the fight or the drill detectors and hands both to one shared runner. A drill known only
 * from its stored result first has its metrics turned into a DrillReview, then takes the same path
 * as a drill just played.
 */
#include "features/mistakes/MistakeDetectorDerivation.h"

#include <algorithm>

#include "features/mistakes/AteThroughSwitchDetector.h"
#include "features/mistakes/BrewDisciplineDetector.h"
#include "features/mistakes/ComboDeathDetector.h"
#include "features/mistakes/DiedWithSuppliesDetector.h"
#include "features/mistakes/DrillMistakeDetectors.h"
#include "features/mistakes/LateSwitchDetector.h"
#include "features/mistakes/MistakeEventOrder.h"
#include "features/mistakes/PanicEatingDetector.h"
#include "features/mistakes/TransitionMissDetector.h"
#include "features/mistakes/WrongPriorityDetector.h"
#include "sim/SimResultMetrics.h"

namespace orvane {

namespace {

// Joins what the detectors find and sorts once at the end. The sort goes by time, kind id and
// event id, so the detectors' place in the list shows only between events equal in all three,
// where the stable sort keeps it.
std::vector<MistakeEvent> runDerivationDetectors(const MistakeDetectorDerivation::Detectors& detectors,
                                                 const MistakeDetectionContext& context) {
    std::vector<MistakeEvent> events;
    for (const auto& detector : detectors) {
        auto found = detector->detect(context);
        events.insert(events.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    MistakeEventOrder::sort(events);
    return events;
}

}  // namespace

const MistakeDetectorDerivation::Detectors& MistakeDetectorDerivation::realFightDetectors() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The language runs this build once even when several threads arrive together.
    static const Detectors detectors = {
        std::make_shared<const LateSwitchDetector>("late-switch"),
        std::make_shared<const WrongPriorityDetector>("wrong-priority"),
        std::make_shared<const TransitionMissDetector>("transition-miss"),
        std::make_shared<const AteThroughSwitchDetector>("ate-through-switch"),
        std::make_shared<const PanicEatingDetector>("panic-eating"),
        std::make_shared<const BrewDisciplineDetector>(BrewDisciplineDetector::defaultBrewItemNames(),
                                                       BrewDisciplineDetector::defaultRestoreItemNames()),
        std::make_shared<const DiedWithSuppliesDetector>("died-with-supplies"),
        std::make_shared<const ComboDeathDetector>("combo-death"),
    };
    return detectors;
}

const MistakeDetectorDerivation::Detectors& MistakeDetectorDerivation::drillDetectors() {
    return DrillMistakeDetectors::all();
}

std::vector<MistakeEvent> MistakeDetectorDerivation::deriveMistakes(const AttemptDetail& attempt,
                                                                    const std::vector<MistakeKindDef>& kinds) const {
    // The drill fields are left as constructed here, just as the drill path leaves attempt, so a
    // detector has to check that its input is present before reading it, as PanicEatingDetector
    // does.
    MistakeDetectionContext context;
    context.profileID = attempt.attempt.profileID;
    context.attempt = attempt;
    context.kindDefs = MistakeDetectionContext::kindMap(kinds);
    return runDerivationDetectors(realFightDetectors(), context);
}

std::vector<MistakeEvent> MistakeDetectorDerivation::deriveDrillMistakes(const DrillReview& review,
                                                                         const SimResult& result,
                                                                         const std::vector<MistakeKindDef>& kinds) {
    MistakeDetectionContext context;
    context.profileID = result.profileID();
    context.drillReview = review;
    context.simResult = result;
    context.kindDefs = MistakeDetectionContext::kindMap(kinds);
    return runDerivationDetectors(drillDetectors(), context);
}

std::vector<MistakeEvent> MistakeDetectorDerivation::deriveMistakes(const SimResult& drill,
                                                                    const std::vector<MistakeKindDef>& kinds) const {
    const auto metrics = SimResultMetrics::decode(drill.metricsJSON());
    // Metrics that do not decode give an empty list, the same answer as a drill in which nothing
    // was found.
    if (!metrics) {
        return {};
    }
    // Only these four figures come from the metrics; other fields of the review keep their
    // defaults. A negative count is raised to 0, so a stored bestStreak of -3 reaches the
    // detectors as 0.
    DrillReview review;
    review.switchLatenciesMs = metrics->switchLatenciesMs;
    review.bestStreak = std::max<std::int64_t>(metrics->bestStreak, 0);
    review.damageTaken = std::max<std::int64_t>(metrics->damageTaken, 0);
    review.suppliesUsed = std::max<std::int64_t>(metrics->suppliesUsed, 0);
    return deriveDrillMistakes(review, drill, kinds);
}

}  // namespace orvane
