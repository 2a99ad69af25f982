/*
 * Checks the rules of the prayer book and the geometry of its grid. StandardPrayerBook works on
 * sets of lit prayer ids: toggling() gives the set after a click, simOverhead() reduces a set to
 * the one overhead the drill knows, and reconciled() goes the other way and fits the set to the
 * drill's overhead. These calls return new values and leave the set passed in as it was.
 * PrayerBookLayout is independent of the ids and places cells by index alone.
 */
#include "features/practice/StandardPrayerBook.h"

#include <gtest/gtest.h>

#include "features/practice/PrayerBookLayout.h"

namespace orvane {
namespace {

// Ids are not checked against the book, which lets a test light one the book does not have, such
// as turmoil.
PrayerSet litPrayers(std::initializer_list<const char*> ids) {
    PrayerSet made;
    for (const char* id : ids) {
        made.insert(PrayerID{id});
    }
    return made;
}

TEST(StandardPrayerBook, BookOrderAndDefinitions) {
    const auto& book = StandardPrayerBook::prayers();
    // Order matters as well as the count, since simOverhead() uses book order to choose between
    // two lit protections.
    ASSERT_EQ(book.size(), 29u);
    EXPECT_EQ(book.front().id.rawValue, "thick-skin");
    EXPECT_EQ(book[16].id.rawValue, "protect-from-magic");
    EXPECT_EQ(book.back().id.rawValue, "augury");

    const auto augury = StandardPrayerBook::definition(PrayerID{"augury"});
    ASSERT_TRUE(augury);
    EXPECT_EQ(augury->levelRequirement, 77);
    EXPECT_EQ(augury->kind, PrayerKind::other());
    // The id says missiles where the drill says ranged; the prayer's kind is what links the two
    // names.
    EXPECT_EQ(StandardPrayerBook::definition(PrayerID{"protect-from-missiles"})->kind,
              PrayerKind::protection(JadPrayer::ranged));
    EXPECT_FALSE(StandardPrayerBook::definition(PrayerID{"turmoil"}));
    EXPECT_EQ(StandardPrayerBook::protectionOverheadIDs(),
              litPrayers({"protect-from-magic", "protect-from-missiles", "protect-from-melee"}));
}

TEST(StandardPrayerBook, Toggling) {
    struct Case {
        const char* clicked;
        PrayerSet before;
        PrayerSet after;
    };
    // A protection replaces another lit protection and leaves other prayers alone, so magic with
    // piety becomes melee with piety. Clicking a lit prayer puts it out. Thick-skin and rock-skin
    // may be lit together, and an id the book does not have changes nothing.
    const Case cases[] = {
        {"protect-from-magic", {}, litPrayers({"protect-from-magic"})},
        {"protect-from-missiles", litPrayers({"protect-from-magic"}), litPrayers({"protect-from-missiles"})},
        {"protect-from-missiles", litPrayers({"protect-from-missiles"}), {}},
        {"protect-from-melee", litPrayers({"protect-from-magic", "piety"}),
         litPrayers({"protect-from-melee", "piety"})},
        {"thick-skin", litPrayers({"rock-skin"}), litPrayers({"thick-skin", "rock-skin"})},
        {"thick-skin", litPrayers({"thick-skin", "rock-skin"}), litPrayers({"rock-skin"})},
        {"turmoil", litPrayers({"piety", "protect-from-magic"}), litPrayers({"piety", "protect-from-magic"})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StandardPrayerBook::toggling(PrayerID{c.clicked}, c.before), c.after) << c.clicked;
    }
}

TEST(StandardPrayerBook, WhatTheDrillMakesOfALitSet) {
    EXPECT_EQ(StandardPrayerBook::simOverhead({}), JadPrayer::none);
    EXPECT_EQ(StandardPrayerBook::simOverhead(litPrayers({"smite", "protect-from-missiles"})), JadPrayer::ranged);
    // Melee is a protection in the book, yet simOverhead() reports it as none. The reconciling
    // cases depend on this.
    EXPECT_EQ(StandardPrayerBook::simOverhead(litPrayers({"protect-from-melee", "piety"})), JadPrayer::none);
    // Never produced by a click, but book order decides.
    EXPECT_EQ(StandardPrayerBook::simOverhead(litPrayers({"protect-from-missiles", "protect-from-magic"})),
              JadPrayer::magic);

    EXPECT_EQ(StandardPrayerBook::nonOverheadDrainSet(litPrayers({"protect-from-magic", "augury", "rigour"})),
              litPrayers({"augury", "rigour"}));
    EXPECT_EQ(StandardPrayerBook::nonOverheadDrainSet({}), PrayerSet{});
    // An id without a definition is kept, not dropped.
    EXPECT_EQ(StandardPrayerBook::nonOverheadDrainSet(litPrayers({"turmoil"})), litPrayers({"turmoil"}));
}

TEST(StandardPrayerBook, ReconcilingWithTheDrillsOverhead) {
    struct Case {
        PrayerSet lit;
        JadPrayer overhead;
        std::optional<PrayerSet> next;
    };
    // An empty result means the lit set already agrees with the drill, judged by what
    // simOverhead() makes of it. Melee with piety therefore stays lit when the drill says none,
    // but melee gives way once the drill says magic. When a change is needed, the other lit
    // prayers are carried over.
    const Case cases[] = {
        {litPrayers({"protect-from-magic", "piety"}), JadPrayer::ranged,
         litPrayers({"protect-from-missiles", "piety"})},
        {litPrayers({"protect-from-magic"}), JadPrayer::magic, std::nullopt},
        {litPrayers({"protect-from-melee", "piety"}), JadPrayer::none, std::nullopt},
        {litPrayers({"protect-from-melee"}), JadPrayer::magic, litPrayers({"protect-from-magic"})},
        {litPrayers({"protect-from-missiles", "rigour"}), JadPrayer::none, litPrayers({"rigour"})},
        {{}, JadPrayer::none, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StandardPrayerBook::reconciled(c.lit, c.overhead), c.next) << rawValue(c.overhead);
    }
}

TEST(PrayerBookLayout, ContentSize) {
    // Cells are 34 wide with gaps of 3, and the last number scales both. 29 cells in 5 columns
    // need 6 rows: 5 * 34 + 4 * 3 = 182 wide and 6 * 34 + 5 * 3 = 219 high.
    EXPECT_EQ((PrayerBookLayout{29, 5, 1}.contentSize()), std::make_pair(182.0, 219.0));
    EXPECT_EQ((PrayerBookLayout{29, 5, 2}.contentSize()), std::make_pair(364.0, 438.0));
    // A row that is not full takes only the width of its cells: 3 * 34 + 2 * 3 = 108.
    EXPECT_EQ((PrayerBookLayout{3, 5, 1}.contentSize()), std::make_pair(108.0, 34.0));
    EXPECT_EQ((PrayerBookLayout{3, 5, 3}.contentSize()), std::make_pair(324.0, 102.0));
    // No cells gives zero and not a negative size from counting one gap fewer than cells.
    EXPECT_EQ((PrayerBookLayout{0, 5, 2}.contentSize()), std::make_pair(0.0, 0.0));
}

TEST(PrayerBookLayout, CellAndTooltipCentres) {
    const PrayerBookLayout book{29, 5, 2};
    // At scale 2 a cell is 68 wide and the step to the next is 74, so the first centre is at 34.
    // Index 28 falls in column 28 % 5 = 3 and row 28 / 5 = 5.
    EXPECT_EQ(book.cellCentre(0), std::make_pair(34.0, 34.0));
    EXPECT_EQ(book.cellCentre(28), std::make_pair(34.0 + 74.0 * 3, 34.0 + 74.0 * 5));
    // Top row: below the cell; any other: above it.
    EXPECT_EQ(book.tooltipCentre(0, 2), std::make_pair(34.0, 68.0 + 18.0));
    // Row 5 starts at y = 74 * 5 = 370, and the tooltip's centre sits 18 above that, at 352. The
    // top row has no room above it, hence the other side there.
    EXPECT_EQ(book.tooltipCentre(28, 2), std::make_pair(34.0 + 74.0 * 3, 74.0 * 5 - 18.0));
}

}  // namespace
}  // namespace orvane
