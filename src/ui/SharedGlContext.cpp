#include "ui/SharedGlContext.h"

#include <memory>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

QT_BEGIN_NAMESPACE
// Qt Gui's own setter behind Qt::AA_ShareOpenGLContexts (the web engine calls
// it too when it is started late); exported, but in no installed header.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace orvane {

namespace {

// Run as the application ends, before the platform that made the context goes.
void releaseSharedContext() {
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

}  // namespace

QOpenGLContext* SharedGlContext::ensure() {
    if (QOpenGLContext* existing = QOpenGLContext::globalShareContext()) {
        return existing;
    }
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        return nullptr;
    }
    // The pointer is all the windows' GL compositing and the web engine read.
    // Qt::AA_ShareOpenGLContexts stays unset: Qt reads it only as the
    // application starts, and warns when it is set later.
    qt_gl_set_global_share_context(context.get());
    qAddPostRoutine(releaseSharedContext);
    return context.release();
}

}  // namespace orvane
