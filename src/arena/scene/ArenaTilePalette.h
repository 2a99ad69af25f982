#pragma once

#include <glm/vec4.hpp>

namespace orvane {

// The tile layer's colours: sRGB components over 255, alpha 1.
struct ArenaTilePalette {
    static constexpr glm::vec4 gridLine{111.0f / 255.0f, 116.0f / 255.0f, 102.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 trueTile{242.0f / 255.0f, 236.0f / 255.0f, 221.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 hover{208.0f / 255.0f, 154.0f / 255.0f, 67.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 destination{231.0f / 255.0f, 194.0f / 255.0f, 75.0f / 255.0f, 1.0f};
};

}  // namespace orvane
