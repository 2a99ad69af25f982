#include "features/shell/ShellLayout.h"

#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ShellLayout, WideFrom760PointsOn) {
    EXPECT_EQ(ShellLayout::forWidth(760), ShellLayoutKind::wide);
    EXPECT_EQ(ShellLayout::forWidth(759.5), ShellLayoutKind::compact);
    EXPECT_EQ(ShellLayout::forWidth(360), ShellLayoutKind::compact);
    // The sidebar column at the narrowest wide window leaves 538 points to the main column.
    EXPECT_EQ(ShellLayout::sidebarColumnWidth, 222);
    EXPECT_EQ(ShellLayout::wideMinimumWidth - ShellLayout::sidebarColumnWidth, 538);
}

TEST(ShellLayout, FirstSizeAndMinimumFitTheScreensFreeArea) {
    const struct {
        int availableWidth;
        int availableHeight;
        ShellWindowSize first;
        ShellWindowSize minimum;
    } cases[] = {
        // 1920 × 1080 less a panel: the defaults.
        {1920, 1040, {1280, 800}, {360, 640}},
        // 1440 × 900 at scale 1 leaves room for the defaults.
        {1440, 860, {1280, 800}, {360, 640}},
        // The same screen at scale 2 is 720 × 450 points.
        {720, 450, {704, 410}, {360, 410}},
        {720, 426, {704, 386}, {360, 386}},
        // A screen narrower than the minimum.
        {300, 500, {284, 460}, {284, 460}},
        // No screen known: the defaults.
        {0, 0, {1280, 800}, {360, 640}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.availableWidth) + "x" + std::to_string(c.availableHeight));
        EXPECT_EQ(ShellLayout::firstWindowSize(c.availableWidth, c.availableHeight), c.first);
        EXPECT_EQ(ShellLayout::minimumWindowSize(c.availableWidth, c.availableHeight), c.minimum);
    }
}

}  // namespace
}  // namespace orvane
