#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/content/EligibilityState.h"
#include "records/money/GameMoneyMethod.h"
#include "records/money/MoneyMethodPersonalSummary.h"

namespace orvane {

// One money-making method as ranked for a profile.
struct RankedMoneyMethod {
    GameMoneyMethod method;
    EligibilityState eligibility;
    std::optional<MoneyMethodPersonalSummary> personalSummary;

    const std::string& id() const { return method.slug; }
    bool isEligible() const { return eligibility.kind == EligibilityState::Kind::eligible; }
    // The shortfalls of a missing state; empty otherwise.
    std::vector<std::string> missingRequirements() const {
        return eligibility.kind == EligibilityState::Kind::missing ? eligibility.shortfalls
                                                                   : std::vector<std::string>{};
    }

    bool operator==(const RankedMoneyMethod&) const = default;
};

}  // namespace orvane
