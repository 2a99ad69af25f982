#pragma once

#include <cstdint>

#include "sim/JadDrillEvent.h"
#include "sim/JadDrillMode.h"
#include "sim/JadDrillStep.h"
#include "sim/JadPrayer.h"
#include "sim/JadTrainerRules.h"
#include "sim/SeededTickRandom.h"
#include "sim/TickEngine.h"

namespace orvane {

// The Jad trainer with its modes: one to six Jads, each on its own cycle
// from a staggered first impact, and a healer counter for the screen.
class JadDrillSession {
public:
    JadDrillSession(std::uint64_t seed, JadDrillMode mode, JadTrainerRules rules);

    JadDrillStep step();
    void setPrayer(JadPrayer prayer) { prayer_ = prayer; }
    // Counts up to the mode's healers; has no effect on attacks or grading.
    void tagNextHealer();

    std::uint64_t seed() const { return seed_; }
    JadDrillMode mode() const { return mode_; }
    const JadTrainerRules& rules() const { return rules_; }
    const TickEngine<JadDrillEvent>& engine() const { return engine_; }
    JadPrayer prayer() const { return prayer_; }
    std::int64_t correctImpacts() const { return correctImpacts_; }
    std::int64_t totalImpacts() const { return totalImpacts_; }
    std::int64_t taggedHealers() const { return taggedHealers_; }
    const SeededTickRandom& random() const { return random_; }
    double accuracy() const;

    friend bool operator==(const JadDrillSession&, const JadDrillSession&) = default;

private:
    JadAttackStyle drawStyle() { return random_.nextBool() ? JadAttackStyle::magic : JadAttackStyle::ranged; }

    std::uint64_t seed_;
    JadDrillMode mode_;
    JadTrainerRules rules_;
    TickEngine<JadDrillEvent> engine_;
    JadPrayer prayer_ = JadPrayer::none;
    std::int64_t correctImpacts_ = 0;
    std::int64_t totalImpacts_ = 0;
    std::int64_t taggedHealers_ = 0;
    SeededTickRandom random_;
};

}  // namespace orvane
