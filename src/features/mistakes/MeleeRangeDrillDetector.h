#pragma once

#include <cstdint>
#include <string>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// Every melee hit a drill's review holds: in a drill, a melee hit means the
// player stood within reach. A review rebuilt from a stored result has no
// hits, so this fires only on a live review.
class MeleeRangeDrillDetector final : public MistakeDetector {
public:
    explicit MeleeRangeDrillDetector(std::string kindID) : kindID_(std::move(kindID)) {}

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

    static std::string evidenceJSON(std::int64_t tick, std::int64_t damage, const std::string& scenarioSlug);

private:
    std::string kindID_;
};

}  // namespace orvane
