#include "arena/ArenaGlTexture.h"

#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>

namespace orvane {

ArenaGlTexture::~ArenaGlTexture() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (texture_ == 0 || context == nullptr) {
        return;
    }
    if (auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context)) {
        gl->glDeleteTextures(1, &texture_);
    }
}

void ArenaGlTexture::bind(QOpenGLFunctions_3_3_Core& gl) const {
    if (texture_ != 0) {
        gl.glBindTexture(GL_TEXTURE_2D, texture_);
        return;
    }
    gl.glGenTextures(1, &texture_);
    gl.glBindTexture(GL_TEXTURE_2D, texture_);
    const GLint wrap = image_.wrap == ArenaTextureWrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // RGBA rows are whole words, so the default unpack alignment fits. Qt's
    // painter uploads its glyph cache with that default on this context too:
    // a changed alignment shears every glyph cached after this upload.
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    image_.rgba.data());
}

}  // namespace orvane
