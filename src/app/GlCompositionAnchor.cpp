#include "app/GlCompositionAnchor.h"

#include <algorithm>

#include <QEvent>
#include <QOpenGLWidget>
#include <QWidget>

#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "foundation/UserDefaults.h"
#include "ui/SharedGlContext.h"

namespace orvane {

namespace {

// Qt makes a shown window anew for other reasons too (a changed flag, a
// screen): only a GL view or a web page in it means it now composes with GL.
bool holdsGlView(const QWidget& window) {
    const auto children = window.findChildren<QWidget*>();
    return std::any_of(children.begin(), children.end(), [](const QWidget* child) {
        return qobject_cast<const QOpenGLWidget*>(child) != nullptr || child->inherits("QQuickWidget") ||
               child->inherits("QWebEngineView");
    });
}

}  // namespace

GlCompositionAnchor::GlCompositionAnchor(QWidget& window, UserDefaults& defaults)
    : QObject(&window), window_(window), defaults_(defaults) {
    window.installEventFilter(this);
}

bool GlCompositionAnchor::wanted(const UserDefaults& defaults, QStringView platformName) {
    if (platformName == u"offscreen" || platformName == u"minimal") {
        return false;
    }
    return defaults.boolValue(preferenceKey).value_or(false);
}

GlCompositionAnchor* GlCompositionAnchor::install(QWidget& window, UserDefaults& defaults, QStringView platformName) {
    auto* anchor = new GlCompositionAnchor(window, defaults);
    // Only with a display that offers GL: a GL-composed window without it would stay blank.
    if (wanted(defaults, platformName) && SharedGlContext::ensure() != nullptr) {
        auto* child = new QOpenGLWidget(&window);
        child->setObjectName(QStringLiteral("gl-composition-anchor"));
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        child->hide();
        anchor->anchored_ = true;
    }
    return anchor;
}

bool GlCompositionAnchor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show) {
            shown_ = true;
        } else if (event->type() == QEvent::WinIdChange && shown_ && !anchored_ &&
                   !defaults_.boolValue(preferenceKey).value_or(false) && holdsGlView(window_)) {
            // A shown window made anew for a GL view: it switched to GL composition.
            defaults_.setValue(preferenceKey, Json(true));
            AppLog::info("window", "The main window switched to GL composition; later runs start with it.");
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvane
