#pragma once

class QOpenGLContext;

namespace orvane {

// The GL context every other one shares with (Qt's global share context), made
// on the first use of GL: made with the application, as Qt does for
// Qt::AA_ShareOpenGLContexts, it loads the GL driver (tens of MB resident)
// into every run, though only the arena and the web pages draw with GL. The
// web engine hands its frames to the windows through this context, so it must
// exist before any window composites with GL: call it on the GUI thread before
// the first GL view or web module.
class SharedGlContext final {
public:
    // The shared context, or nullptr when this display offers no OpenGL
    // (asked again on the next call).
    static QOpenGLContext* ensure();
};

}  // namespace orvane
