#pragma once

namespace orvane {

// A texture made by a RenderResourceFactory; what it holds belongs to the renderer.
class RenderTexture {
public:
    virtual ~RenderTexture() = default;
};

}  // namespace orvane
