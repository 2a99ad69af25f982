#include "features/practice/StandardPrayerBook.h"

#include <gtest/gtest.h>

#include "features/practice/PrayerBookLayout.h"

namespace orvane {
namespace {

PrayerSet set(std::initializer_list<const char*> ids) {
    PrayerSet made;
    for (const char* id : ids) {
        made.insert(PrayerID{id});
    }
    return made;
}

TEST(StandardPrayerBook, BookOrderAndDefinitions) {
    const auto& book = StandardPrayerBook::prayers();
    ASSERT_EQ(book.size(), 29u);
    EXPECT_EQ(book.front().id.rawValue, "thick-skin");
    EXPECT_EQ(book[16].id.rawValue, "protect-from-magic");
    EXPECT_EQ(book.back().id.rawValue, "augury");

    const auto augury = StandardPrayerBook::definition(PrayerID{"augury"});
    ASSERT_TRUE(augury);
    EXPECT_EQ(augury->levelRequirement, 77);
    EXPECT_EQ(augury->kind, PrayerKind::other());
    EXPECT_EQ(StandardPrayerBook::definition(PrayerID{"protect-from-missiles"})->kind,
              PrayerKind::protection(JadPrayer::ranged));
    EXPECT_FALSE(StandardPrayerBook::definition(PrayerID{"turmoil"}));
    EXPECT_EQ(StandardPrayerBook::protectionOverheadIDs(),
              set({"protect-from-magic", "protect-from-missiles", "protect-from-melee"}));
}

TEST(StandardPrayerBook, Toggling) {
    struct Case {
        const char* clicked;
        PrayerSet before;
        PrayerSet after;
    };
    const Case cases[] = {
        {"protect-from-magic", {}, set({"protect-from-magic"})},
        {"protect-from-missiles", set({"protect-from-magic"}), set({"protect-from-missiles"})},
        {"protect-from-missiles", set({"protect-from-missiles"}), {}},
        {"protect-from-melee", set({"protect-from-magic", "piety"}), set({"protect-from-melee", "piety"})},
        {"thick-skin", set({"rock-skin"}), set({"thick-skin", "rock-skin"})},
        {"thick-skin", set({"thick-skin", "rock-skin"}), set({"rock-skin"})},
        {"turmoil", set({"piety", "protect-from-magic"}), set({"piety", "protect-from-magic"})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StandardPrayerBook::toggling(PrayerID{c.clicked}, c.before), c.after) << c.clicked;
    }
}

TEST(StandardPrayerBook, WhatTheDrillMakesOfALitSet) {
    EXPECT_EQ(StandardPrayerBook::simOverhead({}), JadPrayer::none);
    EXPECT_EQ(StandardPrayerBook::simOverhead(set({"smite", "protect-from-missiles"})), JadPrayer::ranged);
    EXPECT_EQ(StandardPrayerBook::simOverhead(set({"protect-from-melee", "piety"})), JadPrayer::none);
    // Never produced by a click, but book order decides.
    EXPECT_EQ(StandardPrayerBook::simOverhead(set({"protect-from-missiles", "protect-from-magic"})), JadPrayer::magic);

    EXPECT_EQ(StandardPrayerBook::nonOverheadDrainSet(set({"protect-from-magic", "augury", "rigour"})),
              set({"augury", "rigour"}));
    EXPECT_EQ(StandardPrayerBook::nonOverheadDrainSet({}), PrayerSet{});
    EXPECT_EQ(StandardPrayerBook::nonOverheadDrainSet(set({"turmoil"})), set({"turmoil"}));
}

TEST(StandardPrayerBook, ReconcilingWithTheDrillsOverhead) {
    struct Case {
        PrayerSet lit;
        JadPrayer overhead;
        std::optional<PrayerSet> next;
    };
    const Case cases[] = {
        {set({"protect-from-magic", "piety"}), JadPrayer::ranged, set({"protect-from-missiles", "piety"})},
        {set({"protect-from-magic"}), JadPrayer::magic, std::nullopt},
        {set({"protect-from-melee", "piety"}), JadPrayer::none, std::nullopt},
        {set({"protect-from-melee"}), JadPrayer::magic, set({"protect-from-magic"})},
        {set({"protect-from-missiles", "rigour"}), JadPrayer::none, set({"rigour"})},
        {{}, JadPrayer::none, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StandardPrayerBook::reconciled(c.lit, c.overhead), c.next) << rawValue(c.overhead);
    }
}

TEST(PrayerBookLayout, ContentSize) {
    EXPECT_EQ((PrayerBookLayout{29, 5, 1}.contentSize()), std::make_pair(182.0, 219.0));
    EXPECT_EQ((PrayerBookLayout{29, 5, 2}.contentSize()), std::make_pair(364.0, 438.0));
    EXPECT_EQ((PrayerBookLayout{3, 5, 1}.contentSize()), std::make_pair(108.0, 34.0));
    EXPECT_EQ((PrayerBookLayout{3, 5, 3}.contentSize()), std::make_pair(324.0, 102.0));
    EXPECT_EQ((PrayerBookLayout{0, 5, 2}.contentSize()), std::make_pair(0.0, 0.0));
}

TEST(PrayerBookLayout, CellAndTooltipCentres) {
    const PrayerBookLayout book{29, 5, 2};
    EXPECT_EQ(book.cellCentre(0), std::make_pair(34.0, 34.0));
    EXPECT_EQ(book.cellCentre(28), std::make_pair(34.0 + 74.0 * 3, 34.0 + 74.0 * 5));
    // Top row: below the cell; any other: above it.
    EXPECT_EQ(book.tooltipCentre(0, 2), std::make_pair(34.0, 68.0 + 18.0));
    EXPECT_EQ(book.tooltipCentre(28, 2), std::make_pair(34.0 + 74.0 * 3, 74.0 * 5 - 18.0));
}

}  // namespace
}  // namespace orvane
