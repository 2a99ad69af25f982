#pragma once

namespace orvane {

// A material made by a RenderResourceFactory; what it holds belongs to the renderer.
class RenderMaterial {
public:
    virtual ~RenderMaterial() = default;
};

}  // namespace orvane
