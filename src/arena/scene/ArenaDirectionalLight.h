#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace orvane {

// A directional light; it shines along its entity's −Z. The intensity is a
// relative weight in the one lit shader (the key light is 1).
struct ArenaDirectionalLight {
    glm::vec3 color{1.0f};  // sRGB components over 255
    float intensity = 1.0f;

    // The rotation of an entity placed at `position` that looks at the origin with +Y up.
    static glm::quat orientationLookingAtOrigin(glm::vec3 position);

    bool operator==(const ArenaDirectionalLight&) const = default;
};

}  // namespace orvane
