/*
 * Renders an entity tree with OpenGL 3.3 in two passes, opaque items and then blended ones.
 * initialize() must succeed before draw() shows more than a cleared black frame, and release()
 * gives the GL objects back. In each draw, collect() walks the tree and fills the opaque,
 * translucent and light lists, and drawItem() then sends their entries to the shader their
 * material asks for. The lists hold plain pointers into the tree, so they are refilled each frame
 * and the tree must not change while drawing.
 */
#include "arena/ArenaGlRenderer.h"

#include <algorithm>
#include <variant>

#include <QMatrix3x3>
#include <QMatrix4x4>
#include <QVector3D>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "arena/ArenaGlMaterial.h"
#include "arena/ArenaGlMesh.h"
#include "arena/ArenaGlTexture.h"
#include "arena/scene/ArenaCameraRig.h"

namespace orvane {

namespace {

// Shared by both programs. The three locations are the attribute numbers ArenaGlMesh::bind sets
// up, so they change together.
constexpr const char* arenaVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 textureCoordinate;
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat3 normalMatrix;
out vec3 worldNormal;
out vec2 uv;
void main() {
    worldNormal = normalize(normalMatrix * normal);
    uv = textureCoordinate;
    gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

// Colour is not multiplied by alpha here, which is what the GL_SRC_ALPHA blending in draw()
// expects. Lights have no effect on this shader.
constexpr const char* arenaUnlitShader = R"(#version 330 core
in vec3 worldNormal;
in vec2 uv;
uniform vec4 tint;
uniform float opacity;
uniform bool textured;
uniform sampler2D palette;
out vec4 fragmentColor;
void main() {
    vec4 colour = tint;
    if (textured) {
        colour *= texture(palette, uv);
    }
    fragmentColor = vec4(colour.rgb, colour.a * opacity);
}
)";

// Two directional lights over a small ambient term; only the ground uses it.
constexpr const char* arenaLitShader = R"(#version 330 core
in vec3 worldNormal;
in vec2 uv;
uniform vec4 baseColor;
uniform vec3 lightDirection[2];
uniform vec3 lightColor[2];
uniform float lightWeight[2];
uniform int lightCount;
out vec4 fragmentColor;
void main() {
    vec3 n = normalize(worldNormal);
    vec3 light = vec3(0.35);
    for (int i = 0; i < lightCount; ++i) {
        light += lightColor[i] * lightWeight[i] * max(dot(n, -lightDirection[i]), 0.0);
    }
    fragmentColor = vec4(baseColor.rgb * light, baseColor.a);
}
)";

// glm stores a matrix column by column, while this QMatrix4x4 constructor reads row by row, so the
// copy comes out transposed and has to be turned back.
QMatrix4x4 toQt(const glm::mat4& matrix) { return QMatrix4x4(glm::value_ptr(matrix)).transposed(); }

// Stops at the first step that fails and copies the program's log into error before the program is
// destroyed. On success error is left alone.
std::unique_ptr<QOpenGLShaderProgram> buildProgram(const char* fragment, std::string& error) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, arenaVertexShader) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link()) {
        error = program->log().toStdString();
        return nullptr;
    }
    return program;
}

}  // namespace

// Both programs are built before either member is assigned, so a failed build leaves the renderer
// as it was. The lit one is tried only after the unlit one succeeds, so the message carries the
// log of the build that failed.
std::optional<std::string> ArenaGlRenderer::initialize(QOpenGLFunctions_3_3_Core& gl) {
    std::string error;
    auto unlit = buildProgram(arenaUnlitShader, error);
    auto lit = unlit ? buildProgram(arenaLitShader, error) : nullptr;
    if (!unlit || !lit) {
        return "The arena's shaders did not build: " + error;
    }
    unlit_ = std::move(unlit);
    lit_ = std::move(lit);
    gl.glGenVertexArrays(1, &vertexArray_);
    return std::nullopt;
}

// Needs the context that made the vertex array, as vertex arrays are not shared. Zeroing the name
// and resetting the programs lets a second call pass without effect.
void ArenaGlRenderer::release(QOpenGLFunctions_3_3_Core& gl) {
    if (vertexArray_ != 0) {
        gl.glDeleteVertexArrays(1, &vertexArray_);
        vertexArray_ = 0;
    }
    unlit_.reset();
    lit_.reset();
}

// Passes world matrix and opacity down the tree. Opacity multiplies: a child at 0.5 under a parent
// at 0.5 draws at 0.25. A disabled entity takes its whole subtree with it, lights included.
void ArenaGlRenderer::collect(const ArenaEntity& entity, const glm::mat4& parentWorld, float parentOpacity) {
    if (!entity.enabled) {
        return;
    }
    const glm::mat4 world = parentWorld * entity.transform.matrix();
    const float opacity = parentOpacity * std::clamp(entity.opacity.value_or(1.0f), 0.0f, 1.0f);
    if (entity.directionalLight) {
        // A light shines along its entity's local -z axis. The w of 0 drops the translation, so
        // moving a light changes nothing, and normalising removes the scale.
        const glm::vec3 direction = glm::normalize(glm::vec3(world * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f)));
        lights_.push_back({direction, entity.directionalLight->color, entity.directionalLight->intensity});
    }
    if (entity.mesh && entity.material) {
        // Other material kinds are left out of both lists here, and drawItem() depends on that for
        // its static_cast.
        const auto* material = dynamic_cast<const ArenaGlMaterial*>(entity.material.get());
        if (material != nullptr) {
            const auto* unlit = std::get_if<ArenaUnlitMaterial>(&material->description());
            // Lit materials always count as opaque, and their shader takes no opacity. A
            // see-through tint alone does not move an unlit item to the blended pass: it needs
            // blendsTransparent or a combined opacity below 1.
            const bool translucent = unlit != nullptr && (unlit->blendsTransparent || unlit->opacity * opacity < 1.0f);
            (translucent ? translucent_ : opaque_).push_back({&entity, world, opacity});
        }
    }
    for (const auto& child : entity.children()) {
        collect(*child, world, opacity);
    }
}

// Expects the renderer's vertex array to be bound already, because mesh->bind() writes its
// attributes into it. A mesh of another kind is skipped before any GL state changes.
void ArenaGlRenderer::drawItem(QOpenGLFunctions_3_3_Core& gl, const Item& item, const glm::mat4& viewProjection) {
    const auto* mesh = dynamic_cast<const ArenaGlMesh*>(item.entity->mesh.get());
    const auto& material = static_cast<const ArenaGlMaterial&>(*item.entity->material);
    if (mesh == nullptr) {
        return;
    }
    QOpenGLShaderProgram* program = nullptr;
    if (const auto* unlit = std::get_if<ArenaUnlitMaterial>(&material.description())) {
        program = unlit_.get();
        program->bind();
        program->setUniformValue("tint", QVector4D(unlit->tint.r, unlit->tint.g, unlit->tint.b, unlit->tint.a));
        // The material's own opacity is clamped and then multiplied by the inherited one, so 0.8
        // on an item at 0.5 gives 0.4.
        program->setUniformValue("opacity", std::clamp(unlit->opacity, 0.0f, 1.0f) * item.opacity);
        const auto* texture = dynamic_cast<const ArenaGlTexture*>(unlit->texture.get());
        program->setUniformValue("textured", texture != nullptr);
        if (texture != nullptr) {
            gl.glActiveTexture(GL_TEXTURE0);
            texture->bind(gl);
            program->setUniformValue("palette", 0);
        }
    } else {
        const auto& lit = std::get<ArenaLitMaterial>(material.description());
        program = lit_.get();
        program->bind();
        program->setUniformValue("baseColor",
                                 QVector4D(lit.baseColor.r, lit.baseColor.g, lit.baseColor.b, lit.baseColor.a));
        // The shader's light arrays have two elements, so further lights are ignored. The two used
        // are the first met in tree order, parents before children.
        const int count = static_cast<int>(std::min<std::size_t>(lights_.size(), 2));
        program->setUniformValue("lightCount", count);
        for (int index = 0; index < count; ++index) {
            const Light& light = lights_[static_cast<std::size_t>(index)];
            const QByteArray suffix = "[" + QByteArray::number(index) + "]";
            program->setUniformValue(("lightDirection" + suffix).constData(),
                                     QVector3D(light.direction.x, light.direction.y, light.direction.z));
            program->setUniformValue(("lightColor" + suffix).constData(),
                                     QVector3D(light.color.r, light.color.g, light.color.b));
            program->setUniformValue(("lightWeight" + suffix).constData(), light.weight);
        }
    }
    program->setUniformValue("model", toQt(item.world));
    program->setUniformValue("viewProjection", toQt(viewProjection));
    program->setUniformValue("normalMatrix", toQt(glm::transpose(glm::inverse(item.world))).normalMatrix());
    const std::int32_t count = mesh->bind(gl);
    gl.glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

void ArenaGlRenderer::draw(QOpenGLFunctions_3_3_Core& gl, const ArenaEntity& root, const ArenaEntity& camera,
                           int pixelWidth, int pixelHeight) {
    // The clear happens before the readiness test, so an uninitialised renderer still yields a
    // black frame. The depth mask is switched on first because glClear leaves the depth buffer
    // untouched while it is off.
    gl.glViewport(0, 0, pixelWidth, pixelHeight);
    gl.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.glClearDepth(1.0);
    gl.glDepthMask(GL_TRUE);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The size test also keeps the aspect ratio below from dividing by zero.
    if (!isReady() || pixelWidth <= 0 || pixelHeight <= 0) {
        return;
    }
    opaque_.clear();
    translucent_.clear();
    lights_.clear();
    collect(root, glm::mat4(1.0f), 1.0f);

    // The view matrix is the inverse of the camera's place in the world: it moves the scene to
    // where the camera is the origin.
    const glm::mat4 view = glm::inverse(camera.worldMatrix());
    const glm::mat4 viewProjection =
        ArenaCameraRig::projection(static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight)) * view;

    gl.glBindVertexArray(vertexArray_);
    gl.glDisable(GL_CULL_FACE);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LEQUAL);
    gl.glDisable(GL_BLEND);
    for (const Item& item : opaque_) {
        drawItem(gl, item, viewProjection);
    }
    // Lines and markers lie in thin layers over the ground: lowest first, none hiding another.
    std::stable_sort(translucent_.begin(), translucent_.end(),
                     [](const Item& a, const Item& b) { return a.world[3].y < b.world[3].y; });
    gl.glEnable(GL_BLEND);
    // Alpha has its own factors so that the frame stays opaque: an item at 0.4 over a background
    // of 1 gives 0.4 + 1 * 0.6 = 1.
    gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items are still tested against the opaque depth but do not write their own, so one
    // cannot cut out another behind it. The mask is restored afterwards.
    gl.glDepthMask(GL_FALSE);
    for (const Item& item : translucent_) {
        drawItem(gl, item, viewProjection);
    }
    gl.glDepthMask(GL_TRUE);
    gl.glDisable(GL_BLEND);
    gl.glBindVertexArray(0);
}

}  // namespace orvane
