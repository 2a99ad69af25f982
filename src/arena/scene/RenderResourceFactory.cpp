/*
 * Checks the input of meshes and textures, hands the work to the renderer's create functions and
 * records local bounds on each mesh before it is shared as const. Bounds are computed here from
 * the requested size, radius or positions, not read back from the renderer. Invalid data throws
 * before the matching create function runs, so a renderer receives only arrays whose sizes and
 * indices agree.
 */
#include "arena/scene/RenderResourceFactory.h"

#include <cmath>
#include <cstddef>
#include <string>

#include <glm/common.hpp>

#include "arena/scene/RenderResourceError.h"

namespace orvane {

// Must run while the mesh is still non-const. A null mesh is passed through to the caller
// unchanged.
std::shared_ptr<const RenderMesh> RenderResourceFactory::stamped(std::shared_ptr<RenderMesh> mesh,
                                                                 const ArenaBox& bounds) {
    if (mesh) {
        mesh->localBounds_ = bounds;
    }
    return mesh;
}

std::shared_ptr<const RenderMesh> RenderResourceFactory::makeBox(glm::vec3 size) {
    return stamped(createBox(size), ArenaBox::centred(size));
}

std::shared_ptr<const RenderMesh> RenderResourceFactory::makeSphere(float radius) {
    // The box takes full side lengths, hence the diameter; abs keeps min below max, so a radius of
    // -2 still gives sides of 4.
    return stamped(createSphere(radius), ArenaBox::centred(glm::vec3(2.0f * std::abs(radius))));
}

std::shared_ptr<const RenderMesh> RenderResourceFactory::makeMesh(const ArenaMeshData& data) {
    const std::size_t count = data.positions.size();
    // An empty array means the mesh has no normals; otherwise there must be one per position, so 4
    // positions accept 0 or 4 normals.
    if (!data.normals.empty() && data.normals.size() != count) {
        throw RenderResourceError("The mesh has " + std::to_string(data.normals.size()) + " normals for " +
                                  std::to_string(count) + " positions.");
    }
    if (!data.textureCoordinates.empty() && data.textureCoordinates.size() != count) {
        throw RenderResourceError("The mesh has " + std::to_string(data.textureCoordinates.size()) +
                                  " texture coordinates for " + std::to_string(count) + " positions.");
    }
    if (data.indices.size() % 3 != 0) {
        throw RenderResourceError("The mesh's index count is not a multiple of three.");
    }
    for (const std::uint32_t index : data.indices) {
        // Indices count from zero: with 4 positions the highest allowed is 3, and with none any
        // index throws.
        if (index >= count) {
            throw RenderResourceError("The mesh refers to position " + std::to_string(index) + " of " +
                                      std::to_string(count) + ".");
        }
    }
    ArenaBox bounds;
    if (count > 0) {
        // Starts from a real position rather than zero, so x values 5 and 7 give 5 to 7, not 0 to
        // 7.
        bounds = {data.positions.front(), data.positions.front()};
        for (const glm::vec3& position : data.positions) {
            bounds.min = glm::min(bounds.min, position);
            bounds.max = glm::max(bounds.max, position);
        }
    }
    return stamped(createMesh(data), bounds);
}

std::shared_ptr<const RenderMaterial> RenderResourceFactory::makeUnlitMaterial(const ArenaUnlitMaterial& material) {
    return createUnlitMaterial(material);
}

std::shared_ptr<const RenderMaterial> RenderResourceFactory::makeLitMaterial(const ArenaLitMaterial& material) {
    return createLitMaterial(material);
}

std::shared_ptr<const RenderTexture> RenderResourceFactory::makeTexture(const ArenaTextureImage& image) {
    if (image.width <= 0 || image.height <= 0) {
        throw RenderResourceError("A texture needs a width and a height above zero.");
    }
    // Widened before multiplying so that large sizes do not overflow int; four bytes per pixel
    // make a 2×3 image 24 bytes.
    const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.rgba.size() != expected) {
        throw RenderResourceError("The texture holds " + std::to_string(image.rgba.size()) + " bytes where " +
                                  std::to_string(expected) + " were expected.");
    }
    return createTexture(image);
}

}  // namespace orvane
