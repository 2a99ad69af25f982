#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace tinygltf {
struct Accessor;
class Model;
}  // namespace tinygltf

namespace orvane {

// Reads accessor bytes through their buffer views, little-endian and
// unaligned. Every range is checked in 64-bit arithmetic against both the
// buffer view and the buffer before a byte is read. Errors are ArenaModelError.
class ArenaAccessorReader {
public:
    // A flat list of floats, element after element, `componentsPerElement` (1, 2 or 3) per element.
    static std::vector<float> floatComponents(const tinygltf::Model& asset, const tinygltf::Accessor& accessor,
                                              int componentsPerElement, const std::string& name);
    static std::vector<glm::vec3> float3Array(const tinygltf::Model& asset, const tinygltf::Accessor& accessor,
                                              const std::string& name);
    // Unsigned 8-, 16- or 32-bit indices widened to 32 bits.
    static std::vector<std::uint32_t> indexArray(const tinygltf::Model& asset, const tinygltf::Accessor& accessor,
                                                 const std::string& name);
};

}  // namespace orvane
