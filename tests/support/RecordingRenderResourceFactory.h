/*
 * Stands in for a renderer in tests. The create overrides wrap their arguments in recorded objects
 * and raise a counter, handing the object back as its base type. A test later passes such an
 * object to the static accessors, which cast it back and return the stored arguments. The
 * overrides are protected, so tests reach them through the base class's public make functions, and
 * the counters follow the calls that arrive here.
 */
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

#include "arena/scene/RenderResourceFactory.h"

namespace orvane::testing {

// A render resource factory that draws nothing and keeps what it was asked for.
class RecordingRenderResourceFactory final : public RenderResourceFactory {
public:
    struct BoxMesh {
        glm::vec3 size;
    };
    struct SphereMesh {
        float radius;
    };
    struct RecordedMesh final : RenderMesh {
        std::variant<BoxMesh, SphereMesh, ArenaMeshData> shape;
        explicit RecordedMesh(std::variant<BoxMesh, SphereMesh, ArenaMeshData> s) : shape(std::move(s)) {}
    };
    struct RecordedMaterial final : RenderMaterial {
        std::variant<ArenaUnlitMaterial, ArenaLitMaterial> description;
        explicit RecordedMaterial(std::variant<ArenaUnlitMaterial, ArenaLitMaterial> d) : description(std::move(d)) {}
    };
    struct RecordedTexture final : RenderTexture {
        ArenaTextureImage image;
        explicit RecordedTexture(ArenaTextureImage i) : image(std::move(i)) {}
    };

    int meshesMade = 0;
    int materialsMade = 0;
    int texturesMade = 0;

    // The reference cast throws std::bad_cast for a mesh of another type, so a test fails instead
    // of reading wrong data.
    static const RecordedMesh& recorded(const RenderMesh& mesh) { return dynamic_cast<const RecordedMesh&>(mesh); }
    static const RecordedMaterial& recorded(const RenderMaterial& material) {
        return dynamic_cast<const RecordedMaterial&>(material);
    }
    // The size of a box mesh (fails the cast for any other mesh).
    static glm::vec3 boxSize(const RenderMesh& mesh) { return std::get<BoxMesh>(recorded(mesh).shape).size; }
    // std::get throws std::bad_variant_access when the recorded material is a lit one.
    static const ArenaUnlitMaterial& unlit(const RenderMaterial& material) {
        return std::get<ArenaUnlitMaterial>(recorded(material).description);
    }

protected:
    std::shared_ptr<RenderMesh> createBox(glm::vec3 size) override { return mesh(BoxMesh{size}); }
    std::shared_ptr<RenderMesh> createSphere(float radius) override { return mesh(SphereMesh{radius}); }
    std::shared_ptr<RenderMesh> createMesh(const ArenaMeshData& data) override { return mesh(data); }
    std::shared_ptr<RenderMaterial> createUnlitMaterial(const ArenaUnlitMaterial& material) override {
        ++materialsMade;
        return std::make_shared<RecordedMaterial>(material);
    }
    std::shared_ptr<RenderMaterial> createLitMaterial(const ArenaLitMaterial& material) override {
        ++materialsMade;
        return std::make_shared<RecordedMaterial>(material);
    }
    std::shared_ptr<RenderTexture> createTexture(const ArenaTextureImage& image) override {
        ++texturesMade;
        return std::make_shared<RecordedTexture>(image);
    }

private:
    // The three mesh overrides meet here, so meshesMade counts them together: one box and one
    // sphere give 2.
    std::shared_ptr<RenderMesh> mesh(std::variant<BoxMesh, SphereMesh, ArenaMeshData> shape) {
        ++meshesMade;
        return std::make_shared<RecordedMesh>(std::move(shape));
    }
};

}  // namespace orvane::testing
