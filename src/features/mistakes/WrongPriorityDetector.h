#pragma once

#include <string>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// A hit taken while the prayer was set for another attacker whose own hit
// followed 1 to W ticks later ("cessationTicks").
class WrongPriorityDetector final : public MistakeDetector {
public:
    explicit WrongPriorityDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

private:
    std::string kindID_;
};

}  // namespace orvane
