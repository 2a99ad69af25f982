/*
 * Places a flight by turning the tick into a 0 to 1 share of the trip, moving that share along the
 * straight line and adding a parabolic lift.
 */
#include "arena/models/ArenaProjectileFlight.h"

#include <algorithm>
#include <cmath>

namespace orvane {

float ArenaProjectileFlight::arcHeight(float groundDistance) {
    if (!std::isfinite(groundDistance)) {
        return 0.15f;
    }
    return std::clamp(0.1f * groundDistance, 0.15f, 0.9f);
}

double ArenaProjectileFlight::progress(double fractionalTick) const {
    // The negated comparison also sends a NaN launch or impact tick here.
    if (!(impactTick > launchTick)) {
        return 1.0;
    }
    const double p = (fractionalTick - launchTick) / (impactTick - launchTick);
    if (std::isnan(p)) {
        return 0.0;
    }
    return std::clamp(p, 0.0, 1.0);
}

glm::vec3 ArenaProjectileFlight::position(double fractionalTick) const {
    const auto p = static_cast<float>(progress(fractionalTick));
    const glm::vec3 d = target - source;
    const float h = arcHeight(std::sqrt(d.x * d.x + d.z * d.z));
    glm::vec3 at = source + d * p;
    // 4p(1 - p) is 0 at both ends and 1 at p = 0.5, so a ground distance of 5 peaks 0.5 above the
    // line.
    at.y += 4.0f * h * p * (1.0f - p);
    return at;
}

}  // namespace orvane
