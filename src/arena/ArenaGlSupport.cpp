/*
 * Decides whether this machine can run the arena and names the surface format to ask for. The
 * probe walks the whole way from creating a context to making it current on an offscreen surface,
 * and a failure at any step gives the same message.
 */
#include "arena/ArenaGlSupport.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include "ui/SharedGlContext.h"

namespace orvane {

QSurfaceFormat ArenaGlSupport::requiredFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSwapInterval(1);
    return format;
}

bool ArenaGlSupport::isSufficient(const QSurfaceFormat& format) {
    // Pairs compare the major number first, so 4.0 passes and 3.2 fails.
    return format.renderableType() == QSurfaceFormat::OpenGL && format.profile() == QSurfaceFormat::CoreProfile &&
           format.version() >= qMakePair(3, 3);
}

std::optional<QString> ArenaGlSupport::probe() {
    QOpenGLContext context;
    context.setFormat(requiredFormat());
    context.setShareContext(SharedGlContext::ensure());
    // The format is read back from the created context, since a driver may grant less than was
    // requested.
    if (!context.create() || !isSufficient(context.format())) {
        return QString::fromUtf8(unavailableMessage);
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) {
        return QString::fromUtf8(unavailableMessage);
    }
    context.doneCurrent();
    return std::nullopt;
}

}  // namespace orvane
