/*
 * Replaces each damage value above the cap by a range and leaves the others as a range of one
 * value.
 */
#include "features/dps/targets/ZulrahCapRule.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

constexpr std::int64_t kCap = 50;
constexpr std::int64_t kCapFloor = 45;

}  // namespace

bool ZulrahCapRule::applies(const DpsInput& input) const { return targetIs(input, "zulrah"); }

DpsDamageDistribution ZulrahCapRule::transform(const DpsDamageDistribution& hit, const DpsInput& /*input*/) const {
    // 50 stays 50, while 51 becomes the range 45 to 50.
    return hit.spread([](std::int64_t d) { return d > kCap ? DpsHitRange{kCapFloor, kCap} : DpsHitRange{d, d}; });
}

}  // namespace orvane
