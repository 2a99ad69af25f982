#include "features/shell/ShellLayout.h"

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

}  // namespace
}  // namespace orvane
