#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/SeededTickRandom.h"
#include "sim/SolAttackStyle.h"
#include "sim/SolResponse.h"
#include "sim/SolTrainerEvent.h"
#include "sim/SolTrainerRules.h"
#include "sim/SolTrainerStep.h"
#include "sim/TickEngine.h"

namespace orvane {

// Sol's five tells: classify each and pick the matching response before it resolves.
class SolTrainerSession {
public:
    SolTrainerSession(std::uint64_t seed, SolTrainerRules rules);

    SolTrainerStep step();
    static SolResponse expectedResponse(SolAttackStyle style);

    std::uint64_t seed() const { return seed_; }
    const SolTrainerRules& rules() const { return rules_; }
    const std::string& verification() const { return rules_.verification; }
    const TickEngine<SolTrainerEvent>& engine() const { return engine_; }
    // Cleared by every cue; a response chosen before the cue does not count.
    std::optional<SolResponse> response{};
    std::int64_t correctResponses() const { return correctResponses_; }
    std::int64_t totalResponses() const { return totalResponses_; }
    const SeededTickRandom& random() const { return random_; }
    double accuracy() const;

    friend bool operator==(const SolTrainerSession&, const SolTrainerSession&) = default;

private:
    void scheduleNextAttack();

    std::uint64_t seed_;
    SolTrainerRules rules_;
    TickEngine<SolTrainerEvent> engine_;
    std::int64_t correctResponses_ = 0;
    std::int64_t totalResponses_ = 0;
    SeededTickRandom random_;
};

}  // namespace orvane
