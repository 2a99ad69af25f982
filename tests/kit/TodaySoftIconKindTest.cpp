/*
 * Checks the lookup tables for TodaySoftIconKind: asset name, spoken label and fallback symbol,
 * plus the shadow computed from an icon's size. Two kinds share one asset on purpose, and the
 * tests cover both that pair and the full list of kinds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kit/TodaySoftIconKind.h"

namespace orvane {
namespace {

// Sharing the picture must not merge the two kinds, because the label is what tells them apart for
// someone who cannot see it.
TEST(TodaySoftIconKindTest, SessionsAndTheTimerShareArtworkButNotTheirLabel) {
    EXPECT_EQ(todaySoftIconAssetName(TodaySoftIconKind::navigationSessions), "SessionHourglass");
    EXPECT_EQ(todaySoftIconAssetName(TodaySoftIconKind::sessionHourglass), "SessionHourglass");
    EXPECT_EQ(todaySoftIconAccessibilityLabel(TodaySoftIconKind::navigationSessions), "Sessions");
    EXPECT_EQ(todaySoftIconAccessibilityLabel(TodaySoftIconKind::sessionHourglass), "Session timer");
}

TEST(TodaySoftIconKindTest, OnlySessionAndReentryKindsFallBackToTheirOwnSymbol) {
    struct Case {
        TodaySoftIconKind kind;
        const char* fallback;
    };
    for (const Case& c :
         {Case{TodaySoftIconKind::sessionActive, "bolt.fill"}, Case{TodaySoftIconKind::sessionLoot, "bag.fill"},
          Case{TodaySoftIconKind::sessionDeath, "xmark.octagon.fill"},
          Case{TodaySoftIconKind::sessionGrave, "mountain.2.fill"},
          Case{TodaySoftIconKind::reentryBrief, "moon.zzz.fill"},
          Case{TodaySoftIconKind::routineHerbRun, "cube.transparent"},
          Case{TodaySoftIconKind::sessionHourglass, "cube.transparent"}}) {
        EXPECT_EQ(todaySoftIconFallbackSymbol(c.kind), c.fallback) << todaySoftIconAssetName(c.kind);
    }
}

TEST(TodaySoftIconKindTest, EveryKindHasALabelAndOnlyTheSessionPairSharesAnAsset) {
    // Sets drop duplicates, so their sizes count the distinct names.
    std::set<std::string> assets;
    std::set<std::string> labels;
    for (const TodaySoftIconKind kind : allTodaySoftIconKinds()) {
        EXPECT_FALSE(todaySoftIconAssetName(kind).empty());
        EXPECT_FALSE(todaySoftIconAccessibilityLabel(kind).empty());
        assets.emplace(todaySoftIconAssetName(kind));
        labels.emplace(todaySoftIconAccessibilityLabel(kind));
    }
    // One shared asset makes the set one smaller than the number of kinds. A second accidental
    // reuse would lower it further, while a repeated label fails the line below.
    EXPECT_EQ(assets.size(), todaySoftIconKindCount - 1);
    EXPECT_EQ(labels.size(), todaySoftIconKindCount);
}

TEST(TodaySoftIconKindTest, ShadowGrowsWithSizeButNeverBelowOnePoint) {
    struct Case {
        double size;
        double radius;
        double offset;
    };
    // Radius is 5% of the size and offset 4%, each at least 1. Size 46 gives 2.3 and 1.84, while
    // size 10 would give 0.5 and 0.4 and is raised to 1 for both. The opacity does not change with
    // size.
    for (const Case& c : {Case{10, 1, 1}, Case{46, 2.3, 1.84}, Case{0, 1, 1}, Case{100, 5, 4}}) {
        const DropShadow shadow = todaySoftIconShadow(c.size);
        EXPECT_DOUBLE_EQ(shadow.radius, c.radius) << c.size;
        EXPECT_DOUBLE_EQ(shadow.offsetY, c.offset) << c.size;
        EXPECT_DOUBLE_EQ(shadow.opacity, 0.24);
    }
}

}  // namespace
}  // namespace orvane
