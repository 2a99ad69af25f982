#pragma once

#include <string>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// A death after using few supplies per wave reached ("lowConsumptionPerWave",
// "minWavesForSignal"). No built-in constants: a missing one gives nothing.
class DiedWithSuppliesDetector final : public MistakeDetector {
public:
    explicit DiedWithSuppliesDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

private:
    std::string kindID_;
};

}  // namespace orvane
