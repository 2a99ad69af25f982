#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "arena/scene/RenderTexture.h"

namespace orvane {

// Colour = tint × texture (when there is one) × opacity; light plays no part.
struct ArenaUnlitMaterial {
    glm::vec4 tint{1.0f};  // sRGB components over 255, and alpha
    std::shared_ptr<const RenderTexture> texture;
    float opacity = 1.0f;
    bool blendsTransparent = false;

    bool operator==(const ArenaUnlitMaterial&) const = default;
};

}  // namespace orvane
