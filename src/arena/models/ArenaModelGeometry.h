#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arena/models/ArenaTrackGeometry.h"
#include "arena/scene/ArenaTextureImage.h"

namespace orvane {

// A model file decoded into plain values, with no render resources, so it can
// be made on a worker and handed to the GUI thread.
struct ArenaModelGeometry {
    std::string name;
    // One per base vertex, V already flipped to the top-first convention.
    std::vector<glm::vec2> textureCoordinates;
    std::vector<std::uint32_t> triangleIndices;
    // Per morph target, absolute positions (base plus displacement).
    std::vector<std::vector<glm::vec3>> targetPositions;
    std::vector<glm::vec3> basePositions;
    std::optional<std::vector<std::uint8_t>> palettePNG{};
    ArenaTextureWrap wrapS = ArenaTextureWrap::repeat;
    ArenaTextureWrap wrapT = ArenaTextureWrap::repeat;
    std::vector<ArenaTrackGeometry> tracks;

    bool operator==(const ArenaModelGeometry&) const = default;
};

}  // namespace orvane
