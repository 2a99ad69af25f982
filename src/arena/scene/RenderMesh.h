#pragma once

#include "arena/scene/ArenaBox.h"

namespace orvane {

class RenderResourceFactory;

// A mesh made by a RenderResourceFactory; the renderer's subclass holds its buffers.
// The factory stamps the local bounds, so every implementation reports the same box.
class RenderMesh {
public:
    virtual ~RenderMesh() = default;
    const ArenaBox& localBounds() const { return localBounds_; }

private:
    friend class RenderResourceFactory;
    ArenaBox localBounds_;
};

}  // namespace orvane
