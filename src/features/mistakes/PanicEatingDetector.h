#pragma once

#include <string>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// Several supply uses in one wave, each at or just after a hit
// ("postSpikeReactionTicks", "minClusterSize"); one event per wave.
class PanicEatingDetector final : public MistakeDetector {
public:
    explicit PanicEatingDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

private:
    std::string kindID_;
};

}  // namespace orvane
