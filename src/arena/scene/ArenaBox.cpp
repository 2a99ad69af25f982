/*
 * Builds, joins and transforms axis-aligned boxes through componentwise minima and maxima.
 */
#include "arena/scene/ArenaBox.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace orvane {

ArenaBox ArenaBox::centred(glm::vec3 size) {
    // The absolute value keeps min at or below max for a negative size: (-2, 4, 6) gives (-1, -2,
    // -3) to (1, 2, 3).
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return {-half, half};
}

ArenaBox ArenaBox::merged(const ArenaBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

ArenaBox ArenaBox::transformed(const glm::mat4& matrix) const {
    ArenaBox result{glm::vec3(matrix * glm::vec4(min, 1.0f)), glm::vec3(matrix * glm::vec4(min, 1.0f))};
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit picks max or min on one axis, so corner 5 is (max.x, min.y, max.z); corner 0
        // already seeded the result.
        const glm::vec3 local{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z};
        const glm::vec3 world{matrix * glm::vec4(local, 1.0f)};
        result.min = glm::min(result.min, world);
        result.max = glm::max(result.max, world);
    }
    return result;
}

}  // namespace orvane
