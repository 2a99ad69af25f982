#include "features/minipanel/MiniPanelGeometry.h"

#include <gtest/gtest.h>

#include "foundation/UserDefaults.h"

namespace orvane {
namespace {

const std::vector<ScreenRect> twoScreens{{0, 30, 1920, 1050}, {1920, 0, 1280, 1024}};

TEST(MiniPanelGeometry, FirstLaunchSitsByThePrimaryRightEdge) {
    const auto frame = MiniPanelGeometry::initialFrame({}, twoScreens);
    EXPECT_EQ(frame, (ScreenRect{1920 - 320 - 24, 30 + 525 - 240, 320, 480}));
    EXPECT_EQ(MiniPanelGeometry::initialFrame({}, {}), (ScreenRect{0, 0, 320, 480}));
}

TEST(MiniPanelGeometry, ReadsOnlyNumbersAndNeedsBothCoordinates) {
    UserDefaults defaults;
    defaults.setValue(MiniPanelGeometry::widthKey, "wide");
    defaults.setValue(MiniPanelGeometry::heightKey, 500);
    defaults.setValue(MiniPanelGeometry::xKey, 100);
    const auto saved = MiniPanelGeometry::read(defaults);
    EXPECT_EQ(saved.width, std::nullopt);
    EXPECT_EQ(saved.height, 500);
    EXPECT_EQ(MiniPanelGeometry::initialFrame(saved, twoScreens),
              (ScreenRect{1920 - 320 - 24, 30 + 525 - 250, 320, 500}));

    MiniPanelGeometry::write(defaults, {200, 300, 340, 420});
    EXPECT_EQ(MiniPanelGeometry::initialFrame(MiniPanelGeometry::read(defaults), twoScreens),
              (ScreenRect{200, 300, 340, 420}));
}

TEST(MiniPanelGeometry, SavedFramesAreBroughtOntoAScreen) {
    struct Case {
        ScreenRect saved;
        ScreenRect restored;
    };
    const Case cases[] = {
        // Wholly on the second screen: unchanged.
        {{2000, 100, 320, 480}, {2000, 100, 320, 480}},
        // Hanging off the primary's left edge: pushed in.
        {{-100, 100, 320, 480}, {0, 100, 320, 480}},
        // Straddling both screens, mostly on the second: moved onto it.
        {{1800, 100, 320, 480}, {1920, 100, 320, 480}},
        // Far away where a screen used to be: onto the nearest.
        {{5000, 5000, 320, 480}, {3200 - 320, 1024 - 480, 320, 480}},
        // Bigger than the screen it lands on: shrunk to fit.
        {{-50, 0, 400, 2000}, {0, 30, 400, 1050}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MiniPanelGeometry::clampedOntoScreens(c.saved, twoScreens), c.restored) << c.saved.x;
    }
}

}  // namespace
}  // namespace orvane
