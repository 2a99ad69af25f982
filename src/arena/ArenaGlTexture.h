#pragma once

#include <cstdint>

#include <QOpenGLFunctions_3_3_Core>

#include "arena/scene/ArenaTextureImage.h"
#include "arena/scene/RenderTexture.h"

namespace orvane {

// A palette image uploaded on first use: nearest sampling, no mipmaps, the image's wrap mode.
class ArenaGlTexture final : public RenderTexture {
public:
    explicit ArenaGlTexture(ArenaTextureImage image) : image_(std::move(image)) {}
    ~ArenaGlTexture() override;
    ArenaGlTexture(const ArenaGlTexture&) = delete;
    ArenaGlTexture& operator=(const ArenaGlTexture&) = delete;

    // Binds the texture to the active unit, uploading it first if needed.
    void bind(QOpenGLFunctions_3_3_Core& gl) const;

private:
    ArenaTextureImage image_;
    mutable std::uint32_t texture_ = 0;
};

}  // namespace orvane
