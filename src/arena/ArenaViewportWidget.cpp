/*
 * Runs the arena as an ordinary widget whose picture is made offscreen. Each paint event advances
 * the scene, renders it into a framebuffer under the widget's own GL context, reads the result
 * back as an image, lets the overlay paint on it and draws it on the widget. The paint then arms a
 * timer for the next one, so the loop feeds itself while the widget is visible. Mouse, wheel and
 * pinch events go to the input object, which is also driven once per frame. The first GL failure
 * is final and leaves the view black.
 */
#include "arena/ArenaViewportWidget.h"

#include <chrono>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLVersionFunctionsFactory>
#include <QPaintEvent>
#include <QScreen>
#include <QWheelEvent>

#include "arena/ArenaGlSupport.h"
#include "arena/scene/ArenaRefreshRate.h"
#include "ui/SharedGlContext.h"

// Off unless QT_LOGGING_RULES turns on its debug lines.
Q_LOGGING_CATEGORY(lcArenaPerformance, "ArenaPerformance", QtInfoMsg)

namespace orvane {

namespace {

glm::dvec2 viewportPoint(const QPointF& point) { return {point.x(), point.y()}; }

// The arena as assistive technology sees it: a graphic whose value is the
// drill's status line, which changes as the session runs.
class ArenaViewportAccessible final : public QAccessibleWidget {
public:
    explicit ArenaViewportAccessible(ArenaViewportWidget* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            // The cast holds because the constructor accepts only an ArenaViewportWidget.
            return static_cast<const ArenaViewportWidget*>(widget())->accessibleValue();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* arenaViewportAccessibleFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<ArenaViewportWidget*>(object)) {
        return new ArenaViewportAccessible(view);
    }
    // A null result lets Qt go on to other factories for objects that are not arena views.
    return nullptr;
}

void installArenaViewportAccessibility() {
    // The static initialiser runs once, so several views still install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(arenaViewportAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

ArenaViewportWidget::ArenaViewportWidget(ArenaViewportSession& session, const ReduceMotionSource& reduceMotion,
                                         QWidget* parent)
    : QWidget(parent), session_(session), reduceMotion_(reduceMotion) {
    installArenaViewportAccessibility();
    // Before any window composites with GL, so a web page shown later can share.
    SharedGlContext::ensure();
    // Every pixel comes from the frame: nothing to clear beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Moves must arrive with no button held too, so the arena can follow a hovering pointer.
    setMouseTracking(true);
    // The controller comes first because the input object is built on a reference to it. No GL
    // context is needed yet: the factory only records descriptions.
    controller_ = std::make_unique<ArenaSceneController>(session_.map(), factory_, frameClock_);
    controller_->installHierarchy();
    input_ = std::make_unique<ArenaViewportInput>(session_, *controller_, frameClock_);
    stats_.onDroppedFrame = [](double interval) {
        qCDebug(lcArenaPerformance, "arena.frame.dropped %s",
                ArenaFrameStatsRecorder::droppedFrameMessage(interval).c_str());
    };
    refreshAccessibleName();
    setAccessibleDescription(
        QStringLiteral("Drag to orbit within fifteen degrees, scroll or pinch to zoom, click a tile to move."));
    // Single shot, with each paint arming the next tick, so a slow frame pushes the next one back
    // instead of letting ticks pile up.
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

ArenaViewportWidget::~ArenaViewportWidget() {
    frameTimer_.stop();
    releaseGl();
}

// For teardown only: on success it leaves input_ and controller_ empty, and the event handlers use
// input_ without checking it.
void ArenaViewportWidget::releaseGl() {
    // The scene's buffers are freed while the context is still current.
    if (context_ != nullptr && surface_ != nullptr && gl_ != nullptr && context_->makeCurrent(surface_.get())) {
        // Reverse of the building order, since the input object refers to the controller. The
        // framebuffer also has to go before doneCurrent, as freeing it needs its context.
        input_.reset();
        controller_.reset();
        renderer_.release(*gl_);
        framebuffer_.reset();
        context_->doneCurrent();
    }
    gl_ = nullptr;
}

QString ArenaViewportWidget::accessibleValue() const { return QString::fromStdString(session_.statusMessage()); }

// Called on every drawn frame, so the comparison keeps assistive technology from hearing the same
// status again and again.
void ArenaViewportWidget::announceStatusChange() {
    auto status = session_.statusMessage();
    if (status == announcedStatus_) {
        return;
    }
    // Remembered even when nobody is listening, so a screen reader started later is not sent a
    // change for a status that was already there.
    announcedStatus_ = std::move(status);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, accessibleValue());
        QAccessible::updateAccessibility(&event);
    }
}

void ArenaViewportWidget::refreshAccessibleName() {
    setAccessibleName(QStringLiteral("Authentic practice arena for ") + QString::fromStdString(session_.title()));
}

void ArenaViewportWidget::setOnFrame(std::function<void(ArenaSceneController&, MonotonicInstant)> onFrame) {
    input_->onFrame = std::move(onFrame);
}

// Creates the context on the first draw and makes it current. Only one attempt is made per widget;
// later calls return its outcome, so glUnavailable is not emitted again on every frame.
bool ArenaViewportWidget::ensureGl() {
    if (glTried_) {
        return !failed_ && gl_ != nullptr;
    }
    glTried_ = true;
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(ArenaGlSupport::requiredFormat());
    context_->setShareContext(SharedGlContext::ensure());
    bool ready = context_->create() && ArenaGlSupport::isSufficient(context_->format());
    if (ready) {
        // The context renders to a framebuffer object, so this surface exists only to make it
        // current.
        surface_ = std::make_unique<QOffscreenSurface>(screen());
        surface_->setFormat(context_->format());
        surface_->create();
        ready = surface_->isValid() && context_->makeCurrent(surface_.get());
    }
    if (!ready) {
        failed_ = true;
        Q_EMIT glUnavailable(QString::fromUtf8(ArenaGlSupport::unavailableMessage));
        return false;
    }
    initializeGL();
    // initializeGL returns nothing and reports trouble through failed_, for instance when the
    // renderer's programs do not build.
    return !failed_;
}

void ArenaViewportWidget::initializeGL() {
    gl_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context_.get());
    if (gl_ == nullptr || !gl_->initializeOpenGLFunctions()) {
        gl_ = nullptr;
        failed_ = true;
        Q_EMIT glUnavailable(QString::fromUtf8(ArenaGlSupport::unavailableMessage));
        return;
    }
    glRenderer_ = QString::fromLatin1(reinterpret_cast<const char*>(gl_->glGetString(GL_RENDERER)));
    if (const auto error = renderer_.initialize(*gl_)) {
        // gl_ stays set here, unlike in the branch above, so releaseGl can still free what was
        // created.
        failed_ = true;
        Q_EMIT glUnavailable(QString::fromUtf8(ArenaGlSupport::unavailableMessage) + QLatin1Char(' ') +
                             QString::fromStdString(*error));
        return;
    }
    // The flag is set whether or not a callback exists, so onControllerReady has to be assigned
    // before the first draw. It runs ahead of the first frame, which lets the receiver prepare the
    // scene.
    if (!didAttach_) {
        didAttach_ = true;
        if (onControllerReady) {
            onControllerReady(*controller_);
        }
    }
}

// Produces one complete frame in frame_. When it returns early, frame_ keeps the previous picture,
// or stays null if there was none.
void ArenaViewportWidget::drawFrame() {
    if (width() <= 0 || height() <= 0 || !ensureGl() || !context_->makeCurrent(surface_.get())) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Fractions are cut off: 401 × 300 at ratio 1.5 becomes 601 × 450. The lower bound of 1 keeps
    // the framebuffer from being empty.
    const QSize pixels(std::max(1, static_cast<int>(width() * ratio)), std::max(1, static_cast<int>(height() * ratio)));
    if (framebuffer_ == nullptr || framebuffer_->size() != pixels) {
        // The old buffer is freed before the new one is made, so a resize does not hold both at
        // once.
        framebuffer_.reset();
        framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(pixels, QOpenGLFramebufferObject::Depth);
    }
    framebuffer_->bind();
    const double seconds = std::chrono::duration<double>(awakeClock_.now().time_since_epoch()).count();
    stats_.recordDisplayFrame(seconds);
    // The pass brackets only the scene update, which keeps rendering and readback out of its
    // measured time.
    stats_.beginUpdatePass();
    // Runs before the draw so the picture shows this frame's state. The size is in widget points,
    // the same units as the mouse positions.
    input_->driveFrame({static_cast<double>(width()), static_cast<double>(height())}, reduceMotion_.reduceMotion());
    stats_.endUpdatePass();
    announceStatusChange();
    renderer_.draw(*gl_, *controller_->root(), *controller_->camera(), pixels.width(), pixels.height());
    gl_->glBindVertexArray(0);
    gl_->glUseProgram(0);
    // The flip is needed because GL rows start at the bottom and QImage rows at the top.
    frame_ = framebuffer_->toImage(true);
    framebuffer_->release();
    context_->doneCurrent();
    // Opaque from here on: the overlay and the window paint over it as a plain picture.
    frame_.convertTo(QImage::Format_RGB32);
    // Set before the overlay paints, so that it works in widget points: 800 × 600 pixels at ratio
    // 2 cover 400 × 300.
    frame_.setDevicePixelRatio(ratio);
    if (paintOverlay) {
        QPainter painter(&frame_);
        paintOverlay(painter);
    }
    // Emitted after the overlay, so a listener that reads the frame sees the finished picture.
    Q_EMIT frameDrawn();
}

QImage ArenaViewportWidget::grabFramebuffer() {
    // Draws a fresh frame, which also advances the scene and the frame statistics, so a grab is
    // not a passive read.
    drawFrame();
    return frame_;
}

void ArenaViewportWidget::paintEvent(QPaintEvent* event) {
    // Started before drawing so that the time spent on the frame counts towards its interval.
    sinceFrameStart_.start();
    if (!failed_) {
        drawFrame();
    }
    QPainter painter(this);
    // failed_ is tested again because drawFrame may just have set it. The black fill is required:
    // as an opaque widget it gets no background from Qt.
    if (frame_.isNull() || failed_) {
        painter.fillRect(event->rect(), Qt::black);
    } else {
        painter.drawImage(QPoint(0, 0), frame_);
    }
    scheduleNextFrame();
}

void ArenaViewportWidget::scheduleNextFrame() {
    // Hidden views draw nothing; showing the view again starts the loop.
    if (!isVisible() || failed_) {
        return;
    }
    // At 60 Hz the interval is about 16.67 ms: a frame that took 6 ms leaves 10.67, cut to a 10 ms
    // wait. One that took 20 ms leaves a negative value, raised to 0, and the next paint follows
    // as soon as the event loop allows.
    const double left = frameIntervalMs_ - static_cast<double>(sinceFrameStart_.elapsed());
    frameTimer_.start(std::max(0, static_cast<int>(left)));
}

void ArenaViewportWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QScreen* shown = screen()) {
        // When the screen gives no usable rate, the earlier interval stays in force. A rate of 120
        // Hz sets it to about 8.33 ms.
        if (const auto hertz = ArenaRefreshRate::reported(shown->refreshRate())) {
            stats_.snapshot.displayRefreshHertz = *hertz;
            frameIntervalMs_ = 1000.0 / *hertz;
            Q_EMIT refreshRateReported(*hertz);
        }
    }
    update();
}

void ArenaViewportWidget::hideEvent(QHideEvent* event) {
    // Stops a tick armed by the last paint from asking for another while hidden.
    frameTimer_.stop();
    QWidget::hideEvent(event);
}

void ArenaViewportWidget::mousePressEvent(QMouseEvent* event) {
    // Only the left button works the arena; other presses take the default route, where a parent
    // can handle them.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    input_->press(viewportPoint(event->position()));
}

void ArenaViewportWidget::mouseMoveEvent(QMouseEvent* event) { input_->move(viewportPoint(event->position())); }

void ArenaViewportWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    input_->release(viewportPoint(event->position()));
}

void ArenaViewportWidget::wheelEvent(QWheelEvent* event) {
    input_->wheel(event->angleDelta().y());
    // Accepting the event keeps a scrolling parent from moving while the arena zooms.
    event->accept();
}

void ArenaViewportWidget::leaveEvent(QEvent* event) {
    input_->leave();
    QWidget::leaveEvent(event);
}

bool ArenaViewportWidget::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        // Only the zoom gesture is consumed; other native gestures fall through to QWidget.
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            input_->pinch(gesture->value());
            return true;
        }
    }
    return QWidget::event(event);
}

}  // namespace orvane
