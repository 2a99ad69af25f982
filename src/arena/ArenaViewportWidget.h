#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLFunctions_3_3_Core>
#include <QPainter>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "arena/ArenaGlRenderer.h"
#include "arena/ArenaGlResourceFactory.h"
#include "arena/ReduceMotionSource.h"
#include "arena/scene/ArenaFrameClock.h"
#include "arena/scene/ArenaFrameStatsRecorder.h"
#include "arena/scene/ArenaSceneController.h"
#include "arena/scene/ArenaViewportInput.h"
#include "arena/scene/ArenaViewportSession.h"
#include "sim/MonotonicClock.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace orvane {

// The drill's arena in an OpenGL 3.3 core view. While visible it draws one
// frame per display refresh, drives the scene before drawing and records the
// frame intervals; pointer input goes to ArenaViewportInput. The session and
// the reduce-motion source must outlive it.
//
// It draws into a framebuffer of its own context and paints the frame as a
// picture, so the window it sits in stays a plain one: a render-to-texture GL
// widget would make Qt re-create the whole main window (a new native window
// that the window manager places anew) the first time it is shown.
class ArenaViewportWidget final : public QWidget {
    Q_OBJECT
public:
    ArenaViewportWidget(ArenaViewportSession& session, const ReduceMotionSource& reduceMotion,
                        QWidget* parent = nullptr);
    ~ArenaViewportWidget() override;

    ArenaSceneController& controller() { return *controller_; }
    ArenaViewportInput& input() { return *input_; }
    ArenaFrameStatsRecorder& frameStats() { return stats_; }
    // Makes the scene's meshes and materials; they upload on their first draw.
    RenderResourceFactory& resourceFactory() { return factory_; }
    // What assistive technology reads as the view's value: the session's status.
    QString accessibleValue() const;

    // The GL_RENDERER string once the context exists.
    const QString& glRenderer() const { return glRenderer_; }
    // The view's own context, once its first frame asked for it.
    QOpenGLContext* context() const { return context_.get(); }
    // The last frame drawn, overlay included (one is drawn when none was yet).
    QImage grabFramebuffer();

    // Called at the end of every driven frame with the instant the frame used.
    void setOnFrame(std::function<void(ArenaSceneController&, MonotonicInstant)> onFrame);
    // Called once, when the scene is first shown.
    std::function<void(ArenaSceneController&)> onControllerReady;
    // Paints 2D feedback over each frame after the 3D pass, in points.
    std::function<void(QPainter&)> paintOverlay;

Q_SIGNALS:
    // The context fell short of OpenGL 3.3 core or the shaders did not build.
    void glUnavailable(const QString& message);
    void frameDrawn();
    void refreshRateReported(double hertz);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Makes the context and its framebuffer surface on the first frame; false when GL falls short.
    bool ensureGl();
    void initializeGL();
    // Draws the scene and the overlay into frame_.
    void drawFrame();
    void scheduleNextFrame();
    void releaseGl();
    void refreshAccessibleName();
    // Tells assistive technology when the session's status changed.
    void announceStatusChange();

    ArenaViewportSession& session_;
    const ReduceMotionSource& reduceMotion_;
    AwakeMonotonicClock awakeClock_;
    ArenaFrameClock frameClock_{awakeClock_};
    ArenaGlResourceFactory factory_;
    std::unique_ptr<ArenaSceneController> controller_;
    std::unique_ptr<ArenaViewportInput> input_;
    ArenaFrameStatsRecorder stats_{awakeClock_};
    ArenaGlRenderer renderer_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
    QImage frame_;
    QTimer frameTimer_;
    QElapsedTimer sinceFrameStart_;
    double frameIntervalMs_ = 1000.0 / 60.0;
    QOpenGLFunctions_3_3_Core* gl_ = nullptr;
    QString glRenderer_;
    std::string announcedStatus_;
    bool didAttach_ = false;
    bool glTried_ = false;
    bool failed_ = false;
};

}  // namespace orvane
