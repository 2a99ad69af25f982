#pragma once

#include <cstdint>
#include <optional>

#include "records/content/EligibilityState.h"
#include "records/hiscores/GameTrainingMethod.h"

namespace orvane {

// One training method weighed for one XP goal.
struct RankedTrainingMethod {
    GameTrainingMethod method;
    EligibilityState eligibility;
    std::int64_t xpRemaining = 0;
    // Hours at the high rate and at the low rate; absent for a rate below 1.
    std::optional<double> hoursLow;
    std::optional<double> hoursHigh;
    // Equal: a method has one GP-per-XP figure.
    std::optional<std::int64_t> gpCostLow;
    std::optional<std::int64_t> gpCostHigh;

    bool isEligible() const { return eligibility.kind == EligibilityState::Kind::eligible; }

    friend bool operator==(const RankedTrainingMethod&, const RankedTrainingMethod&) = default;
};

}  // namespace orvane
