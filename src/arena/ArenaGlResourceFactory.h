#pragma once

#include "arena/scene/RenderResourceFactory.h"

namespace orvane {

// The renderer's resources: descriptions kept on the CPU and uploaded on first
// draw, so the factory works before any context exists.
class ArenaGlResourceFactory final : public RenderResourceFactory {
protected:
    std::shared_ptr<RenderMesh> createBox(glm::vec3 size) override;
    std::shared_ptr<RenderMesh> createSphere(float radius) override;
    std::shared_ptr<RenderMesh> createMesh(const ArenaMeshData& data) override;
    std::shared_ptr<RenderMaterial> createUnlitMaterial(const ArenaUnlitMaterial& material) override;
    std::shared_ptr<RenderMaterial> createLitMaterial(const ArenaLitMaterial& material) override;
    std::shared_ptr<RenderTexture> createTexture(const ArenaTextureImage& image) override;
};

}  // namespace orvane
