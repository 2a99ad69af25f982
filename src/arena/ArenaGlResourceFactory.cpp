/*
 * Turns each kind of scene resource request into its GL-backed object. Boxes and spheres are first
 * expanded into mesh data, so they end in the same mesh class as data handed in ready-made, and
 * both material kinds likewise share one material class.
 */
#include "arena/ArenaGlResourceFactory.h"

#include <cmath>

#include "arena/ArenaGlMaterial.h"
#include "arena/ArenaGlMesh.h"
#include "arena/ArenaGlTexture.h"

namespace orvane {

std::shared_ptr<RenderMesh> ArenaGlResourceFactory::createBox(glm::vec3 size) {
    return std::make_shared<ArenaGlMesh>(ArenaGlMesh::boxData(size.x, size.y, size.z));
}

std::shared_ptr<RenderMesh> ArenaGlResourceFactory::createSphere(float radius) {
    // The sign of the radius is dropped, so -2 gives the same sphere as 2.
    return std::make_shared<ArenaGlMesh>(ArenaGlMesh::sphereData(std::abs(radius)));
}

std::shared_ptr<RenderMesh> ArenaGlResourceFactory::createMesh(const ArenaMeshData& data) {
    return std::make_shared<ArenaGlMesh>(data);
}

std::shared_ptr<RenderMaterial> ArenaGlResourceFactory::createUnlitMaterial(const ArenaUnlitMaterial& material) {
    return std::make_shared<ArenaGlMaterial>(material);
}

std::shared_ptr<RenderMaterial> ArenaGlResourceFactory::createLitMaterial(const ArenaLitMaterial& material) {
    return std::make_shared<ArenaGlMaterial>(material);
}

std::shared_ptr<RenderTexture> ArenaGlResourceFactory::createTexture(const ArenaTextureImage& image) {
    return std::make_shared<ArenaGlTexture>(image);
}

}  // namespace orvane
