/*
 * Covers the texts and the row list of the bank screens. Snapshot numbers become delta, meta and
 * mover lines, and priced lines become a listing that is searched, sorted and capped for display.
 * The counts in a listing cover the matches before the cap, and the overflow note is built from
 * them. Movers come from comparing two sets of lines and do not depend on the search.
 */
#include <gtest/gtest.h>

#include "features/bank/BankHoldingsListing.h"
#include "features/bank/BankValueScreenText.h"

namespace orvane {
namespace {

// The sign is always written, with U+2212 for a loss and a plus for zero or more. From 1,000,000
// to 750,000 the change is 250,000 down, a quarter of the previous value, hence 25.0%. A previous
// total of 0 gives nothing to divide by, so the percentage is left out.
TEST(BankValueScreenText, DeltaLineSignsPercentAndColour) {
    struct Case {
        std::int64_t previous;
        std::int64_t current;
        std::string text;
        bool loss;
    };
    const Case cases[] = {
        {1'000'000, 1'250'000, "+250K gp vs previous (+25.0%)", false},
        {1'000'000, 750'000, "\u2212250K gp vs previous (\u221225.0%)", true},
        {400'000, 400'000, "+0 gp vs previous (+0.0%)", false},
        {0, 500, "+500 gp vs previous", false},
        {3'000'000, 1'500'000, "\u22121.5M gp vs previous (\u221250.0%)", true},
    };
    for (const auto& c : cases) {
        // The current total comes first and the previous one second; swapping them would flip each
        // sign.
        const auto line = BankValueScreenText::deltaLine(BankSnapshotDelta::between(c.current, c.previous));
        EXPECT_EQ(line.text, c.text) << c.previous << " -> " << c.current;
        EXPECT_EQ(line.isLoss, c.loss) << c.previous << " -> " << c.current;
    }
}

// The value card says whether pricing is complete, while the holdings line shows the total instead
// and mentions pricing only when something is unpriced. Item counts are written without grouping.
TEST(BankValueScreenText, MetaLinesOfTheCardAndTheHoldings) {
    BankSnapshot snapshot;
    snapshot.itemCount = 1234;
    snapshot.totalGP = 1'200'000;
    EXPECT_EQ(BankValueScreenText::valueMetaLine(snapshot, "Jan 5, 2025, 3:04 PM"),
              "Jan 5, 2025, 3:04 PM \u00b7 1234 items \u00b7 fully priced");
    EXPECT_EQ(BankValueScreenText::holdingsMetaLine(snapshot, "T"), "T \u00b7 1234 items \u00b7 1.2M gp");
    snapshot.unpricedItemCount = 3;
    EXPECT_EQ(BankValueScreenText::valueMetaLine(snapshot, "T"),
              "T \u00b7 1234 items \u00b7 partial \u00b7 3 unpriced");
    EXPECT_EQ(BankValueScreenText::holdingsMetaLine(snapshot, "T"),
              "T \u00b7 1234 items \u00b7 1.2M gp \u00b7 partial \u00b7 3 unpriced");
}

// Quantities take an ASCII hyphen and values the U+2212 minus. Values are also shortened to whole
// thousands in the K range, so -1500 reads as 2K.
TEST(BankValueScreenText, MoverSignsDifferForQuantityAndValue) {
    EXPECT_EQ(BankValueScreenText::moverQuantityText(-3), "-3");
    EXPECT_EQ(BankValueScreenText::moverQuantityText(0), "+0");
    EXPECT_EQ(BankValueScreenText::moverQuantityText(12), "+12");
    EXPECT_EQ(BankValueScreenText::moverValueText(-1500), "\u22122K gp");
    EXPECT_EQ(BankValueScreenText::moverValueText(0), "+0 gp");
    // The lowest 64-bit value has no positive counterpart, so its magnitude can't come from plain
    // negation. Only the sign is compared: U+2212 takes three bytes in UTF-8.
    EXPECT_EQ(BankValueScreenText::moverValueText(INT64_MIN).substr(0, 3), "\u2212");
}

// Unit price and value rise with the id, one of each item, so the order by value is known in
// advance: the first id is worth 100, the next 101.
std::vector<BankPricedLine> pricedLines(int count, std::int64_t firstID) {
    std::vector<BankPricedLine> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back({firstID + i, 1, 100 + i, 100 + i});
    }
    return lines;
}

TEST(BankHoldingsListing, CapsRowsAndCountsEveryMatch) {
    struct Case {
        int priced;
        int unpriced;
        std::size_t shownPriced;
        std::size_t shownUnpriced;
        bool note;
    };
    // The first case exceeds both caps, 80 priced and 40 unpriced rows. The second sits exactly on
    // the priced cap and must not produce a note.
    const Case cases[] = {{81, 45, 80, 40, true}, {80, 0, 80, 0, false}, {3, 2, 3, 2, false}};
    for (const auto& c : cases) {
        auto lines = pricedLines(c.priced, 1);
        for (int i = 0; i < c.unpriced; ++i) {
            // These ids start far above the priced ones, so the two groups can't overlap.
            lines.push_back({10'000 + i, 2, std::nullopt, std::nullopt});
        }
        const auto listing = BankHoldingsListing::make(lines, std::nullopt, {}, "", BankHoldingsSort::valueDesc, "en");
        EXPECT_EQ(listing.priced.size(), c.shownPriced);
        EXPECT_EQ(listing.unpriced.size(), c.shownUnpriced);
        EXPECT_EQ(listing.pricedCount, static_cast<std::size_t>(c.priced));
        EXPECT_EQ(listing.unpricedCount, static_cast<std::size_t>(c.unpriced));
        const auto note = BankValueScreenText::pricedOverflowNote(listing.pricedCount, "81");
        EXPECT_EQ(note.has_value(), c.note);
        if (c.priced == 81) {
            EXPECT_EQ(*note, "Showing top 80 of 81. Narrow search to dig deeper.");
            // The highest value first: the cut drops the cheapest.
            EXPECT_EQ(listing.priced.front().itemID, 81);
            // Ids 1 to 81 are worth 100 to 180. Sorted downwards and cut at 80, the list loses id
            // 1.
            EXPECT_EQ(listing.priced.back().itemID, 2);
        }
    }
}

// Matches are split by whether a line has a price, so one query fills both lists. The query's
// spaces and line break are removed first, and "rune" finds both "Rune" and "RUNE".
TEST(BankHoldingsListing, SearchIsTrimmedCaseInsensitiveAndByNameOnly) {
    const std::vector<BankPricedLine> lines = {
        {1, 1, 10, 10}, {2, 1, 20, 20}, {3, 1, std::nullopt, std::nullopt}, {1333, 1, 5, 5}};
    const std::map<std::int64_t, std::string> names = {{1, "Rune platebody"}, {2, "Adamant bar"}, {3, "Crushed RUNE"}};
    const auto listing =
        BankHoldingsListing::make(lines, std::nullopt, names, "  rune \n", BankHoldingsSort::name, "en");
    ASSERT_EQ(listing.priced.size(), 1u);
    EXPECT_EQ(listing.priced[0].name, "Rune platebody");
    ASSERT_EQ(listing.unpriced.size(), 1u);
    EXPECT_EQ(listing.unpriced[0].name, "Crushed RUNE");

    // An unnamed item reads "Item <id>"; its id alone never matches.
    const auto byID = BankHoldingsListing::make(lines, std::nullopt, names, "1333", BankHoldingsSort::name, "en");
    EXPECT_EQ(byID.pricedCount, 1u);
    EXPECT_EQ(byID.priced[0].name, "Item 1333");
    const auto none = BankHoldingsListing::make(lines, std::nullopt, names, "dragon", BankHoldingsSort::name, "en");
    EXPECT_EQ(none.pricedCount + none.unpricedCount, 0u);
}

// Item i gains i pieces at 1,000 each, so its value change is 1,000 times i. Of the thirteen
// movers, item 1 with the smallest change falls out.
TEST(BankHoldingsListing, MoversIgnoreTheSearchAndKeepTheTwelveLargest) {
    std::vector<BankPricedLine> older;
    std::vector<BankPricedLine> newer;
    for (int i = 1; i <= 13; ++i) {
        older.push_back({i, 1, 1000, 1000});
        newer.push_back({i, 1 + i, 1000, 1000 * (1 + i)});
    }
    const auto listing =
        BankHoldingsListing::make(newer, older, {}, "nothing matches", BankHoldingsSort::valueDesc, "en");
    ASSERT_EQ(listing.movers.size(), 12u);
    EXPECT_EQ(listing.movers.front().itemID, 13);
    EXPECT_EQ(listing.movers.back().itemID, 2);
    // Without an older snapshot there is nothing to compare, so there are no movers, rather than
    // every line counting as added.
    EXPECT_TRUE(
        BankHoldingsListing::make(newer, std::nullopt, {}, "", BankHoldingsSort::valueDesc, "en").movers.empty());
}

}  // namespace
}  // namespace orvane
