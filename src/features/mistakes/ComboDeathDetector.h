#pragma once

#include <string>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// A death whose final hits came within a few ticks and together stayed under
// a share of the assumed hitpoints ("comboWindowTicks", "survivableFraction",
// "assumedMaxHP"). No built-in constants.
class ComboDeathDetector final : public MistakeDetector {
public:
    explicit ComboDeathDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

private:
    std::string kindID_;
};

}  // namespace orvane
