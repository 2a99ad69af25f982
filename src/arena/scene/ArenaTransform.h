#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace orvane {

// An entity's transform relative to its parent: scale, then rotation, then translation.
struct ArenaTransform {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 matrix() const;
    // The transform of a matrix made of a rotation and a translation only.
    static ArenaTransform fromRigid(const glm::mat4& matrix);

    bool operator==(const ArenaTransform&) const = default;
};

}  // namespace orvane
