/*
 * Checks the tax on a sale and the rules it is worked out from. The active rules are shared by the
 * whole process: install() replaces them, resetToBundled() brings the built-in ones back, and the
 * tax, margin and caption calls read whichever set is active. A set with values out of range is
 * refused and leaves the active one in place.
 */
#include "features/prices/GrandExchangeTax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane::grandexchangetaxtest {
namespace {

// Every test leaves the built-in rules active, as the next one expects.
class GrandExchangeTax : public ::testing::Test {
protected:
    // The full name is needed because the fixture has the same name as the class under test, and
    // inside the fixture the short name would mean the fixture.
    void TearDown() override { orvane::GrandExchangeTax::resetToBundled(); }
};
using Tax = orvane::GrandExchangeTax;

TEST_F(GrandExchangeTax, BuiltInRulesTable) {
    struct Case {
        std::int64_t price;
        std::optional<std::int64_t> item;
        std::int64_t tax;
    };
    // The tax is 2% rounded down, nothing under 50 and at most 5,000,000. So 99 gives 1.98, cut to
    // 1, and 249,999,999 gives 4,999,999.98, one short of the cap that 250,000,000 reaches. A
    // listed item pays nothing whatever its price, while an item that is not listed pays the same
    // as no item.
    const Case cases[] = {
        {49, std::nullopt, 0},
        {50, std::nullopt, 1},
        {99, std::nullopt, 1},
        {100, std::nullopt, 2},
        {1'234'567, std::nullopt, 24'691},
        {249'999'999, std::nullopt, 4'999'999},
        {250'000'000, std::nullopt, 5'000'000},
        {2'000'000'000, std::nullopt, 5'000'000},
        {10'000'000, Tax::bondItemID, 0},
        {10'000'000, std::nullopt, 200'000},
        {10'000'000, 995, 200'000},
        {std::numeric_limits<std::int64_t>::max(), std::nullopt, 5'000'000},
        {0, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tax::taxPerItem(c.price, c.item), c.tax) << c.price;
    }
    EXPECT_EQ(Tax::proceedsAfterTax(100), 98);
    EXPECT_EQ(Tax::proceedsAfterTax(49), 49);
    EXPECT_EQ(Tax::proceedsAfterTax(0), 0);
    // The tax comes off the selling price before the buying price is subtracted: 1000 - 20 - 900 =
    // 80. The next line gives 900 - 18 - 1000 = -118, so a loss is returned as it is and not
    // raised to 0.
    EXPECT_EQ(Tax::postTaxMargin(1000, 900), 80);
    EXPECT_EQ(Tax::postTaxMargin(900, 1000), -118);
    EXPECT_DOUBLE_EQ(*Tax::roiPercent(1000, 900), 80.0 / 900.0 * 100.0);
    // A buying price of 0 has no return in percent, as it would be the divisor.
    EXPECT_EQ(Tax::roiPercent(1000, 0), std::nullopt);
    EXPECT_FALSE(Tax::isExemptItem(995));
    EXPECT_TRUE(Tax::isExemptItem(13190));
}

TEST_F(GrandExchangeTax, BuiltInRulesAndCaption) {
    const auto& rules = Tax::bundledRules();
    EXPECT_EQ(rules.exemptItemIDs.size(), 48u);
    // The first and last ids are the smallest and largest, which together with the count guards
    // against entries lost at either end.
    EXPECT_EQ(*rules.exemptItemIDs.begin(), 233);
    EXPECT_EQ(*rules.exemptItemIDs.rbegin(), 28824);
    EXPECT_TRUE(rules.exemptItemIDs.contains(Tax::bondItemID));
    EXPECT_EQ(rules.sourceRevision, 15263823);
    EXPECT_EQ(rules.wikiURL, "https://oldschool.runescape.wiki/w/Grand_Exchange");
    EXPECT_EQ(Tax::activeRules(), rules);
    EXPECT_EQ(Tax::factsCaption(),
              "Tax: 2% (cap 5M; under 50 gp and listed exemptions) \xE2\x80\x94 wiki Grand "
              "Exchange (revid 15263823).");
}

TEST_F(GrandExchangeTax, InstalledRulesReplaceTheBuiltInOnes) {
    // The caption shows whole numbers, so a cap of 2,500,000 reads as 2M. A rate of 2.5% further
    // down reads as 3%, so the caption should not be read back as the exact rules.
    EXPECT_TRUE(Tax::install({0.01, 2'500'000, 100, {}, 1, "https://w.test/tax"}));
    EXPECT_EQ(Tax::factsCaption(),
              "Tax: 1% (cap 2M; under 100 gp and listed exemptions) \xE2\x80\x94 wiki Grand Exchange (revid 1).");
    // A price equal to the limit is already taxed: 1% of 100 is 1.
    EXPECT_EQ(Tax::taxPerItem(100), 1);
    // The installed set has an empty exemption list, and lists are not merged, so the bond now
    // pays 1% of 10,000,000.
    EXPECT_EQ(Tax::taxPerItem(10'000'000, Tax::bondItemID), 100'000);
    EXPECT_EQ(Tax::exemptBelowGP(), 100);

    EXPECT_TRUE(Tax::install({0.025, 5'000'000, 50, {}, 2, "https://w.test/tax"}));
    EXPECT_TRUE(Tax::factsCaption().starts_with("Tax: 3% (cap 5M;"));

    Tax::resetToBundled();
    EXPECT_EQ(Tax::taxPerItem(100), 2);
}

TEST_F(GrandExchangeTax, RulesOutOfRangeAreRefused) {
    // The first value is a fraction, so 5 would mean 500%. The last two rows have a negative cap
    // and a negative price limit.
    const GrandExchangeTaxRules refused[] = {
        {std::nan(""), 5'000'000, 50, {}, 1, ""},
        {5, 5'000'000, 50, {}, 1, ""},
        {-0.01, 5'000'000, 50, {}, 1, ""},
        {std::numeric_limits<double>::infinity(), 5'000'000, 50, {}, 1, ""},
        {0.02, -1, 50, {}, 1, ""},
        {0.02, 5'000'000, -1, {}, 1, ""},
    };
    for (const auto& rules : refused) {
        EXPECT_FALSE(Tax::install(rules)) << rules.rate;
        EXPECT_EQ(Tax::activeRules(), Tax::bundledRules());
        // The built-in cap still applies, which shows that a refused set does not change the
        // result either.
        EXPECT_EQ(Tax::taxPerItem(2'000'000'000), 5'000'000);
    }
    // A full rate with no cap still gives a whole price, never a wrapped one.
    ASSERT_TRUE(Tax::install({1.0, std::numeric_limits<std::int64_t>::max(), 0, {}, 1, ""}));
    // The largest 64-bit integer has no exact double; it rounds up to 2^63, which no longer fits
    // the integer type. The result has to stop at the maximum.
    EXPECT_EQ(Tax::taxPerItem(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Tax::proceedsAfterTax(1'000), 0);
}

}  // namespace
}  // namespace orvane::grandexchangetaxtest
