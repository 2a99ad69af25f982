#pragma once

#include <cstdint>
#include <string>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// A drill's prayer switch that came strictly later than the threshold after
// its cue, one event per late latency sample.
class LateSwitchDrillDetector final : public MistakeDetector {
public:
    static constexpr std::int64_t fallbackLateThresholdMs = 1200;

    explicit LateSwitchDrillDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

    static std::string evidenceJSON(std::int64_t latencyMs, std::int64_t thresholdMs, std::int64_t sampleIndex,
                                    std::int64_t totalSwitches);

private:
    std::string kindID_;
};

}  // namespace orvane
