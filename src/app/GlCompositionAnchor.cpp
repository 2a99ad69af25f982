#include "app/GlCompositionAnchor.h"

#include <QEvent>
#include <QOpenGLWidget>
#include <QWidget>

#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "foundation/UserDefaults.h"
#include "ui/SharedGlContext.h"

namespace orvane {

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
                   !defaults_.boolValue(preferenceKey).value_or(false)) {
            // A shown window made anew: it switched to GL composition.
            defaults_.setValue(preferenceKey, Json(true));
            AppLog::info("window", "The main window switched to GL composition; later runs start with it.");
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvane
