#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace orvane {

// A triangle mesh as arrays: normals and texture coordinates are either empty or one per position.
struct ArenaMeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> textureCoordinates;
    std::vector<std::uint32_t> indices;

    bool operator==(const ArenaMeshData&) const = default;
};

}  // namespace orvane
