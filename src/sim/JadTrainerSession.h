#pragma once

#include <cstdint>

#include "sim/JadPrayer.h"
#include "sim/JadTrainerEvent.h"
#include "sim/JadTrainerRules.h"
#include "sim/JadTrainerStep.h"
#include "sim/SeededTickRandom.h"
#include "sim/TickEngine.h"

namespace orvane {

// One Jad, one attack at a time: have the matching prayer up when it lands.
class JadTrainerSession {
public:
    JadTrainerSession(std::uint64_t seed, JadTrainerRules rules);

    // One tick: the frame with the last cue and impact on it, and the impact's grade.
    JadTrainerStep step();

    std::uint64_t seed() const { return seed_; }
    const JadTrainerRules& rules() const { return rules_; }
    const TickEngine<JadTrainerEvent>& engine() const { return engine_; }
    JadPrayer prayer = JadPrayer::none;
    std::int64_t correctImpacts() const { return correctImpacts_; }
    std::int64_t totalImpacts() const { return totalImpacts_; }
    const SeededTickRandom& random() const { return random_; }
    // 0 before the first impact.
    double accuracy() const;

    friend bool operator==(const JadTrainerSession&, const JadTrainerSession&) = default;

private:
    void scheduleAttack(std::int64_t fromTick);

    std::uint64_t seed_;
    JadTrainerRules rules_;
    TickEngine<JadTrainerEvent> engine_;
    std::int64_t correctImpacts_ = 0;
    std::int64_t totalImpacts_ = 0;
    SeededTickRandom random_;
};

}  // namespace orvane
