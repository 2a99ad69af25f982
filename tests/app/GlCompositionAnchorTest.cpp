#include "app/GlCompositionAnchor.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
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

TEST(GlCompositionAnchor, AShownWindowMadeAnewIsRemembered) {
    UserDefaults defaults;
    QWidget window;
    auto* anchor = GlCompositionAnchor::install(window, defaults, u"offscreen");
    EXPECT_FALSE(anchor->anchored());
    // Made before it is shown: that is its first native window, not a switch.
    QEvent created(QEvent::WinIdChange);
    QCoreApplication::sendEvent(&window, &created);
    EXPECT_EQ(defaults.boolValue(GlCompositionAnchor::preferenceKey), std::nullopt);

    QEvent shown(QEvent::Show);
    QCoreApplication::sendEvent(&window, &shown);
    QEvent remade(QEvent::WinIdChange);
    QCoreApplication::sendEvent(&window, &remade);
    EXPECT_EQ(defaults.boolValue(GlCompositionAnchor::preferenceKey), true);
}

}  // namespace
}  // namespace orvane
