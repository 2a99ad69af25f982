#pragma once

#include <string>

#include "features/mistakes/EatingDetectorSupport.h"
#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// A hit taken on the wrong prayer with a supply used close to it, in the same
// wave: the player ate through a switch that was needed ("switchWindowTicks").
class AteThroughSwitchDetector final : public MistakeDetector {
public:
    explicit AteThroughSwitchDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

    // The supply use of `wave` nearest to the impact within the window (both
    // ends inclusive); ties go to the smaller id.
    static const AttemptSupplyUse* nearestSupply(const AttemptPrayerImpact& impact, std::int64_t wave,
                                                 double windowMilliseconds,
                                                 const std::vector<AttemptSupplyUse>& supplies,
                                                 const EatingDetectorSupport::EventTimes& times);

private:
    std::string kindID_;
};

}  // namespace orvane
