/*
 * Holds triangle meshes for the arena and feeds them to OpenGL, and also builds box and sphere
 * shapes as plain data. Construction makes no GL call, so a mesh can be made with no context
 * current; the first bind() uploads it, and later calls only bind and describe the buffers. The
 * CPU copy stays after the upload because bind() takes the index count from it. Buffers are freed
 * in the destructor if a context is current then.
 */
#include "arena/ArenaGlMesh.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>

namespace orvane {

ArenaGlMesh::ArenaGlMesh(ArenaMeshData data) : data_(std::move(data)) {}

ArenaGlMesh::~ArenaGlMesh() {
    // Deleted only when a context of the share group is current; otherwise the
    // driver frees them with the group at exit.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // A mesh that was never drawn owns no buffers, so it needs no context to be destroyed.
    if (!uploaded_ || context == nullptr) {
        return;
    }
    auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context);
    if (gl == nullptr) {
        return;
    }
    gl->glDeleteBuffers(1, &vertexBuffer_);
    gl->glDeleteBuffers(1, &indexBuffer_);
}

// Expects a current context and a bound vertex array. The method is const because the renderer
// holds meshes as const, hence the mutable buffer names and flag.
std::int32_t ArenaGlMesh::bind(QOpenGLFunctions_3_3_Core& gl) const {
    if (!uploaded_) {
        std::vector<float> interleaved;
        interleaved.reserve(data_.positions.size() * 8);
        for (std::size_t index = 0; index < data_.positions.size(); ++index) {
            const glm::vec3 position = data_.positions[index];
            // Missing normals become straight up and missing texture coordinates become zero. A
            // non-empty array must be as long as positions, because all three are read with the
            // same index.
            const glm::vec3 normal = data_.normals.empty() ? glm::vec3(0.0f, 1.0f, 0.0f) : data_.normals[index];
            const glm::vec2 uv = data_.textureCoordinates.empty() ? glm::vec2(0.0f) : data_.textureCoordinates[index];
            interleaved.insert(interleaved.end(),
                               {position.x, position.y, position.z, normal.x, normal.y, normal.z, uv.x, uv.y});
        }
        gl.glGenBuffers(1, &vertexBuffer_);
        gl.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                        interleaved.data(), GL_STATIC_DRAW);
        gl.glGenBuffers(1, &indexBuffer_);
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.indices.size() * sizeof(std::uint32_t)),
                        data_.indices.data(), GL_STATIC_DRAW);
        uploaded_ = true;
    }
    // Repeated on every call: the attribute pointers take whichever array buffer is bound at that
    // moment, and the renderer uses one vertex array for all its meshes, so it still describes the
    // mesh drawn before.
    gl.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Eight floats make 32 bytes a vertex: position at byte 0, normal at 12, texture coordinate at
    // 24. The order must match the insert above, and locations 0 to 2 must match the vertex
    // shader.
    constexpr GLsizei stride = 8 * sizeof(float);
    gl.glEnableVertexAttribArray(0);
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.glEnableVertexAttribArray(1);
    gl.glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    gl.glEnableVertexAttribArray(2);
    gl.glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    return static_cast<std::int32_t>(data_.indices.size());
}

// Each face is a unit square spanned by u and v around its normal, scaled by the half sizes.
// Corners are not shared between faces, since each face needs its own normal.
ArenaMeshData ArenaGlMesh::boxData(float width, float height, float depth) {
    const glm::vec3 half{width / 2.0f, height / 2.0f, depth / 2.0f};
    struct Face {
        glm::vec3 normal;
        glm::vec3 u;
        glm::vec3 v;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    ArenaMeshData data;
    for (const Face& face : faces) {
        const auto base = static_cast<std::uint32_t>(data.positions.size());
        const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2 corner : corners) {
            // For a box of 2 by 4 by 6, half is (1, 2, 3). The first corner of the +x face is (1,
            // -1, 1) before scaling and (1, -2, 3) after it.
            data.positions.push_back((face.normal + face.u * corner.x + face.v * corner.y) * half);
            data.normals.push_back(face.normal);
            data.textureCoordinates.push_back((corner + 1.0f) / 2.0f);
        }
        // Two triangles share the diagonal from corner 0 to corner 2; base shifts them to this
        // face's four vertices.
        data.indices.insert(data.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return data;
}

// Rings run from the +y pole to the -y pole. Both counts are divisors and must be above zero. The
// defaults of 24 and 16 give 25 * 17 = 425 vertices and 24 * 16 * 6 = 2304 indices.
ArenaMeshData ArenaGlMesh::sphereData(float radius, int slices, int stacks) {
    ArenaMeshData data;
    for (int stack = 0; stack <= stacks; ++stack) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(stack) / static_cast<float>(stacks);
        // The last slice repeats the first one's position on purpose: its u is 1 instead of 0, so
        // a texture closes without a backwards strip at the seam.
        for (int slice = 0; slice <= slices; ++slice) {
            const float azimuth =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(slice) / static_cast<float>(slices);
            const glm::vec3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                   std::sin(polar) * std::sin(azimuth)};
            data.positions.push_back(normal * radius);
            data.normals.push_back(normal);
            data.textureCoordinates.push_back(
                {static_cast<float>(slice) / static_cast<float>(slices), static_cast<float>(stack) / stacks});
        }
    }
    const auto row = static_cast<std::uint32_t>(slices + 1);
    for (std::uint32_t stack = 0; stack < static_cast<std::uint32_t>(stacks); ++stack) {
        for (std::uint32_t slice = 0; slice < static_cast<std::uint32_t>(slices); ++slice) {
            // With 24 slices a row is 25 vertices, so stack 1, slice 2 gives a = 27 and b = 52,
            // the vertex below it. The cell's triangles are 27, 52, 28 and 28, 52, 53.
            const std::uint32_t a = stack * row + slice;
            const std::uint32_t b = a + row;
            data.indices.insert(data.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return data;
}

}  // namespace orvane
