/*
 * Pins down two decisions about composing a window with GL: whether a run starts that way, and
 * whether a window writes down that it had to be made anew for it. The first test passes defaults
 * and a platform name to a static check. The second sends synthetic Show and WinIdChange events to
 * a bare widget and reads the preference back from the defaults it was installed with.
 */
#include "app/GlCompositionAnchor.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLWidget>
#include <QWidget>

#include "foundation/Json.h"
#include "foundation/UserDefaults.h"

namespace orvane {
namespace {

TEST(GlCompositionAnchor, OnlyARunAfterOneThatComposedWithGlStartsWithIt) {
    UserDefaults fresh;
    UserDefaults remembered;
    remembered.setValue(GlCompositionAnchor::preferenceKey, Json(true));
    struct Case {
        const char* name;
        const UserDefaults& defaults;
        const char16_t* platform;
        bool wanted;
    };
    const Case cases[] = {
        {"first run", fresh, u"xcb", false},
        {"after a GL run", remembered, u"xcb", true},
        {"on Wayland", remembered, u"wayland", true},
        {"offscreen", remembered, u"offscreen", false},
        {"minimal", remembered, u"minimal", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlCompositionAnchor::wanted(c.defaults, QStringView(c.platform)), c.wanted) << c.name;
    }
}

TEST(GlCompositionAnchor, OnlyAShownWindowMadeAnewForAGlViewIsRemembered) {
    struct Case {
        const char* name;
        bool shownFirst;
        bool withGlView;
        std::optional<bool> remembered;
    };
    const Case cases[] = {
        {"made before it is shown (its first native window)", false, true, std::nullopt},
        {"made anew for another reason", true, false, std::nullopt},
        {"made anew for a GL view", true, true, true},
    };
    for (const auto& c : cases) {
        UserDefaults defaults;
        QWidget window;
        auto* anchor = GlCompositionAnchor::install(window, defaults, u"offscreen");
        EXPECT_FALSE(anchor->anchored()) << c.name;
        if (c.withGlView) {
            new QOpenGLWidget(&window);
        }
        // The events are sent by hand and the window is never shown, so the test decides their
        // order itself; sendEvent delivers before it returns.
        if (c.shownFirst) {
            QEvent shown(QEvent::Show);
            QCoreApplication::sendEvent(&window, &shown);
        }
        QEvent remade(QEvent::WinIdChange);
        QCoreApplication::sendEvent(&window, &remade);
        // nullopt means that nothing was written, which is not the same as a stored false.
        EXPECT_EQ(defaults.boolValue(GlCompositionAnchor::preferenceKey), c.remembered) << c.name;
    }
}

}  // namespace
}  // namespace orvane
