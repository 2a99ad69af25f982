/*
 * Checks that arrange places chips left to right with the given spacing, starts a new line when
 * the next chip would pass the available width, and reports the origins with the total width and
 * height.
 */
#include <gtest/gtest.h>

#include "features/dps/UpgradePlannerFlowLayout.h"

namespace orvane {
namespace {

using UpgradePlannerFlowLayout::arrange;
using UpgradePlannerFlowLayout::Arrangement;
using UpgradePlannerFlowLayout::Origin;

TEST(UpgradePlannerFlowLayout, WrapsChipsThatPassTheAvailableWidth) {
    struct Row {
        const char* name;
        std::vector<int> widths;
        std::optional<int> available;
        Arrangement expected;
    };
    // With spacing 8, the second chip starts at 58 and ends at 108; a third would end at 166, past
    // 120, so it drops to y = 20 + 8 = 28.
    const std::vector<Row> rows{
        {"four 50-wide chips in 120", {50, 50, 50, 50}, 120, {{{0, 0}, {58, 0}, {0, 28}, {58, 28}}, 108, 48}},
        {"a chip wider than the line still goes first", {150, 50}, 120, {{{0, 0}, {0, 28}}, 150, 48}},
        {"exactly filling the line", {56, 56}, 120, {{{0, 0}, {64, 0}}, 120, 20}},
        {"no width proposed",
         std::vector<int>(11, 50),
         std::nullopt,
         {{{0, 0}, {58, 0}, {116, 0}, {174, 0}, {232, 0}, {290, 0}, {348, 0}, {406, 0}, {464, 0}, {522, 0}, {580, 0}},
          630,
          20}},
        {"nothing to place", {}, 120, {{}, 0, 0}},
    };
    for (const auto& row : rows) {
        const std::vector<int> heights(row.widths.size(), 20);
        EXPECT_EQ(arrange(row.widths, heights, row.available, 8), row.expected) << row.name;
    }
}

TEST(UpgradePlannerFlowLayout, LineHeightIsTheTallestChip) {
    // The first line is 30 high, so the next starts at 30 + 8 = 38 and its chip of 10 ends at 48.
    const auto arrangement = arrange({50, 50, 50}, {20, 30, 10}, 120, 8);
    EXPECT_EQ(arrangement.origins, (std::vector<Origin>{{0, 0}, {58, 0}, {0, 38}}));
    EXPECT_EQ(arrangement.height, 48);
}

}  // namespace
}  // namespace orvane
