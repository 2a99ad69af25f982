#pragma once

#include <cstdint>
#include <vector>

#include <QOpenGLFunctions_3_3_Core>

#include "arena/scene/ArenaMeshData.h"
#include "arena/scene/RenderMesh.h"

namespace orvane {

// A mesh kept on the CPU until first drawn, then uploaded once into the
// current context (interleaved position, normal, texture coordinate).
// Contexts are shared across the application, so the buffers outlive a viewport.
class ArenaGlMesh final : public RenderMesh {
public:
    explicit ArenaGlMesh(ArenaMeshData data);
    ~ArenaGlMesh() override;
    ArenaGlMesh(const ArenaGlMesh&) = delete;
    ArenaGlMesh& operator=(const ArenaGlMesh&) = delete;

    // Binds the mesh's buffers and attributes to the caller's bound vertex array
    // (vertex arrays are not shared between contexts, buffers are), uploading
    // them first if needed; the index count to draw.
    std::int32_t bind(QOpenGLFunctions_3_3_Core& gl) const;

    // 24 vertices with flat normals: six faces of a box centred on the origin.
    static ArenaMeshData boxData(float width, float height, float depth);
    static ArenaMeshData sphereData(float radius, int slices = 24, int stacks = 16);

private:
    ArenaMeshData data_;
    mutable std::uint32_t vertexBuffer_ = 0;
    mutable std::uint32_t indexBuffer_ = 0;
    mutable bool uploaded_ = false;
};

}  // namespace orvane
