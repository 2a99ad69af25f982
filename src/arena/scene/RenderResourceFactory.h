#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "arena/scene/ArenaLitMaterial.h"
#include "arena/scene/ArenaMeshData.h"
#include "arena/scene/ArenaTextureImage.h"
#include "arena/scene/ArenaUnlitMaterial.h"
#include "arena/scene/RenderMaterial.h"
#include "arena/scene/RenderMesh.h"
#include "arena/scene/RenderTexture.h"

namespace orvane {

// Makes the meshes, materials and textures the scene graph refers to. The
// renderer implements the create functions; the public ones check the input
// and give every mesh its local bounds, so the scene's bounds never depend on
// the renderer. A resource lives while an entity or material holds it.
class RenderResourceFactory {
public:
    virtual ~RenderResourceFactory() = default;

    // A box of the given size centred on the origin, with square corners.
    std::shared_ptr<const RenderMesh> makeBox(glm::vec3 size);
    // A sphere of the given radius centred on the origin.
    std::shared_ptr<const RenderMesh> makeSphere(float radius);
    // Throws RenderResourceError when an index or an attribute array does not fit the positions.
    std::shared_ptr<const RenderMesh> makeMesh(const ArenaMeshData& data);
    std::shared_ptr<const RenderMaterial> makeUnlitMaterial(const ArenaUnlitMaterial& material);
    std::shared_ptr<const RenderMaterial> makeLitMaterial(const ArenaLitMaterial& material);
    // Throws RenderResourceError when the pixels do not match the size.
    std::shared_ptr<const RenderTexture> makeTexture(const ArenaTextureImage& image);

protected:
    virtual std::shared_ptr<RenderMesh> createBox(glm::vec3 size) = 0;
    virtual std::shared_ptr<RenderMesh> createSphere(float radius) = 0;
    virtual std::shared_ptr<RenderMesh> createMesh(const ArenaMeshData& data) = 0;
    virtual std::shared_ptr<RenderMaterial> createUnlitMaterial(const ArenaUnlitMaterial& material) = 0;
    virtual std::shared_ptr<RenderMaterial> createLitMaterial(const ArenaLitMaterial& material) = 0;
    virtual std::shared_ptr<RenderTexture> createTexture(const ArenaTextureImage& image) = 0;

private:
    static std::shared_ptr<const RenderMesh> stamped(std::shared_ptr<RenderMesh> mesh, const ArenaBox& bounds);
};

}  // namespace orvane
