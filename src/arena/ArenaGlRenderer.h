#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <glm/mat4x4.hpp>

#include "arena/scene/ArenaEntity.h"

namespace orvane {

// Draws an arena scene graph in the current context: every enabled entity
// with a mesh and material, the opaque ones first, then the translucent ones
// (tile lines and markers) from the lowest up, with depth tested but not
// written. Colours are the materials' sRGB values as they are, so a marker
// reads back as its palette colour.
class ArenaGlRenderer {
public:
    // Builds the two programs in the current context; the error text when the
    // context cannot run them.
    std::optional<std::string> initialize(QOpenGLFunctions_3_3_Core& gl);
    bool isReady() const { return unlit_ != nullptr; }

    // Draws the scene seen by `camera` (an entity of the scene with a camera)
    // into the bound framebuffer of `pixelWidth` × `pixelHeight`.
    void draw(QOpenGLFunctions_3_3_Core& gl, const ArenaEntity& root, const ArenaEntity& camera, int pixelWidth,
              int pixelHeight);

    // Releases the programs and the vertex array; call with the context current.
    void release(QOpenGLFunctions_3_3_Core& gl);

private:
    struct Item {
        const ArenaEntity* entity;
        glm::mat4 world;
        float opacity;
    };
    struct Light {
        glm::vec3 direction;
        glm::vec3 color;
        float weight;
    };
    void collect(const ArenaEntity& entity, const glm::mat4& parentWorld, float parentOpacity);
    void drawItem(QOpenGLFunctions_3_3_Core& gl, const Item& item, const glm::mat4& viewProjection);

    std::unique_ptr<QOpenGLShaderProgram> unlit_;
    std::unique_ptr<QOpenGLShaderProgram> lit_;
    std::uint32_t vertexArray_ = 0;
    // Reused each frame so a steady scene allocates nothing.
    std::vector<Item> opaque_;
    std::vector<Item> translucent_;
    std::vector<Light> lights_;
};

}  // namespace orvane
