#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// A wrong hit 1 to W ticks ("windowTicks") after a transition of the fight:
// a wave start, or another attacker's last hit, taken as its death.
class TransitionMissDetector final : public MistakeDetector {
public:
    struct Boundary {
        std::int64_t dateMs = 0;  // whole milliseconds since the epoch
        std::string kind;         // "wave" or "attacker-death"
        std::optional<std::string> source;

        friend bool operator==(const Boundary&, const Boundary&) = default;
    };

    explicit TransitionMissDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

    // Wave starts from the splits (their event's time, else start plus the
    // elapsed milliseconds), then each source's last impact.
    static std::vector<Boundary> boundaries(const AttemptDetail& attempt,
                                            const std::vector<AttemptPrayerImpact>& ordered);
    // The boundary charged with an impact: nearest first, a wave before an
    // attacker's death, then the source that sorts first.
    static const Boundary* nearestBoundary(const AttemptPrayerImpact& impact, const std::vector<Boundary>& boundaries,
                                           std::int64_t window);

private:
    std::string kindID_;
};

}  // namespace orvane
