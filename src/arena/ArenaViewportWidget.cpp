#include "arena/ArenaViewportWidget.h"

#include <chrono>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>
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
            return static_cast<const ArenaViewportWidget*>(widget())->accessibleValue();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* arenaViewportAccessibleFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<ArenaViewportWidget*>(object)) {
        return new ArenaViewportAccessible(view);
    }
    return nullptr;
}

void installArenaViewportAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(arenaViewportAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

ArenaViewportWidget::ArenaViewportWidget(ArenaViewportSession& session, const ReduceMotionSource& reduceMotion,
                                         QWidget* parent)
    : QOpenGLWidget(parent), session_(session), reduceMotion_(reduceMotion) {
    installArenaViewportAccessibility();
    // Before the window first composites with GL, so a web page shown in it later can share.
    SharedGlContext::ensure();
    setFormat(ArenaGlSupport::requiredFormat());
    setMouseTracking(true);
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
    connect(this, &QOpenGLWidget::frameSwapped, this, &ArenaViewportWidget::nextFrame);
}

ArenaViewportWidget::~ArenaViewportWidget() {
    // The base class destroys the context after this destructor; its signal must not reach us then.
    if (context() != nullptr) {
        disconnect(context(), nullptr, this, nullptr);
    }
    // The scene's buffers are freed while the context is still current.
    if (context() != nullptr && gl_ != nullptr) {
        makeCurrent();
        input_.reset();
        controller_.reset();
        renderer_.release(*gl_);
        doneCurrent();
    }
}

QString ArenaViewportWidget::accessibleValue() const { return QString::fromStdString(session_.statusMessage()); }

void ArenaViewportWidget::announceStatusChange() {
    auto status = session_.statusMessage();
    if (status == announcedStatus_) {
        return;
    }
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

void ArenaViewportWidget::initializeGL() {
    QOpenGLContext* current = context();
    if (current == nullptr || !ArenaGlSupport::isSufficient(current->format())) {
        failed_ = true;
        Q_EMIT glUnavailable(QString::fromUtf8(ArenaGlSupport::unavailableMessage));
        return;
    }
    gl_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(current);
    if (gl_ == nullptr || !gl_->initializeOpenGLFunctions()) {
        failed_ = true;
        Q_EMIT glUnavailable(QString::fromUtf8(ArenaGlSupport::unavailableMessage));
        return;
    }
    glRenderer_ = QString::fromLatin1(reinterpret_cast<const char*>(gl_->glGetString(GL_RENDERER)));
    if (const auto error = renderer_.initialize(*gl_)) {
        failed_ = true;
        Q_EMIT glUnavailable(QString::fromUtf8(ArenaGlSupport::unavailableMessage) + QLatin1Char(' ') +
                             QString::fromStdString(*error));
        return;
    }
    connect(current, &QOpenGLContext::aboutToBeDestroyed, this, &ArenaViewportWidget::releaseGl);
    if (!didAttach_) {
        didAttach_ = true;
        if (onControllerReady) {
            onControllerReady(*controller_);
        }
    }
}

void ArenaViewportWidget::releaseGl() {
    makeCurrent();
    if (gl_ != nullptr) {
        renderer_.release(*gl_);
    }
    doneCurrent();
}

void ArenaViewportWidget::paintGL() {
    if (failed_ || gl_ == nullptr) {
        return;
    }
    const double seconds = std::chrono::duration<double>(awakeClock_.now().time_since_epoch()).count();
    stats_.recordDisplayFrame(seconds);
    stats_.beginUpdatePass();
    input_->driveFrame({static_cast<double>(width()), static_cast<double>(height())}, reduceMotion_.reduceMotion());
    stats_.endUpdatePass();
    announceStatusChange();
    const qreal ratio = devicePixelRatioF();
    renderer_.draw(*gl_, *controller_->root(), *controller_->camera(), static_cast<int>(width() * ratio),
                   static_cast<int>(height() * ratio));
    if (paintOverlay) {
        // Qt's painter sets up its own GL state; leave none of the renderer's bound.
        gl_->glBindVertexArray(0);
        gl_->glUseProgram(0);
        QPainter painter(this);
        paintOverlay(painter);
    }
    Q_EMIT frameDrawn();
}

void ArenaViewportWidget::nextFrame() {
    // Hidden views draw nothing; showing the view again starts the loop.
    if (isVisible() && !failed_) {
        update();
    }
}

void ArenaViewportWidget::showEvent(QShowEvent* event) {
    QOpenGLWidget::showEvent(event);
    if (QScreen* shown = screen()) {
        if (const auto hertz = ArenaRefreshRate::reported(shown->refreshRate())) {
            stats_.snapshot.displayRefreshHertz = *hertz;
            Q_EMIT refreshRateReported(*hertz);
        }
    }
    update();
}

void ArenaViewportWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QOpenGLWidget::mousePressEvent(event);
        return;
    }
    input_->press(viewportPoint(event->position()));
}

void ArenaViewportWidget::mouseMoveEvent(QMouseEvent* event) { input_->move(viewportPoint(event->position())); }

void ArenaViewportWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QOpenGLWidget::mouseReleaseEvent(event);
        return;
    }
    input_->release(viewportPoint(event->position()));
}

void ArenaViewportWidget::wheelEvent(QWheelEvent* event) {
    input_->wheel(event->angleDelta().y());
    event->accept();
}

void ArenaViewportWidget::leaveEvent(QEvent* event) {
    input_->leave();
    QOpenGLWidget::leaveEvent(event);
}

bool ArenaViewportWidget::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            input_->pinch(gesture->value());
            return true;
        }
    }
    return QOpenGLWidget::event(event);
}

}  // namespace orvane
