#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/mistakes/WeaknessProfile.h"
#include "features/mistakes/WeaknessTally.h"
#include "records/attempts/AttemptDetail.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"

namespace orvane {

// Measures every mistake kind per opportunity in real fights and in drills,
// gates it on sample size and ranks it, worsening kinds first.
class WeaknessProfileBuilder {
public:
    // Attempts are narrowed to the encounter when one is given; practice
    // results never are. Events may come in any order.
    static WeaknessProfile build(const std::vector<MistakeEvent>& events, const std::vector<AttemptDetail>& attempts,
                                 const std::vector<SimResult>& simResults, const std::vector<MistakeKindDef>& kinds,
                                 const std::optional<std::string>& encounterSlug);
    // The same over a kept tally of the events and results; `attempts` are
    // the details the tally measured (or will measure) by id.
    static WeaknessProfile build(const WeaknessTally& tally, const std::vector<AttemptDetail>& attempts,
                                 const std::vector<MistakeKindDef>& kinds,
                                 const std::optional<std::string>& encounterSlug);

    // The chances one attempt gave to make a kind's mistake (0 for kinds
    // without a real-fight rule).
    static std::int64_t realOpportunities(const std::string& kindID, const AttemptDetail& attempt);
    // Sum of min(numerator, denominator) over the sum of denominators, four
    // decimals; absent when the denominators sum below 1.
    static std::optional<double> pooledRate(const std::vector<std::pair<std::int64_t, std::int64_t>>& sessions);
    // Worsening rows first, then the higher rate, then the kind id.
    static bool rankBefore(const WeaknessRow& a, const WeaknessRow& b);
};

}  // namespace orvane
