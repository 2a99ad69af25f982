#pragma once

#include <glm/vec4.hpp>

namespace orvane {

// A surface lit by the scene's directional lights (only the ground uses one).
struct ArenaLitMaterial {
    glm::vec4 baseColor{1.0f};  // sRGB components over 255, and alpha
    float roughness = 1.0f;
    float metallic = 0.0f;

    bool operator==(const ArenaLitMaterial&) const = default;
};

}  // namespace orvane
