#pragma once

#include <string>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// A hit taken on the wrong prayer that the player put right for the same attacker
// within the window ("correctionWindowTicks"): the switch came, but after the hit.
class LateSwitchDetector final : public MistakeDetector {
public:
    explicit LateSwitchDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

private:
    std::string kindID_;
};

}  // namespace orvane
