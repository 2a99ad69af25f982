/*
 * Checks the strings and small display decisions behind the money making list and the detail view
 * of one method. The first tests cover the list: counts, bands, columns, labels, eligibility and
 * dimming. The later ones cover the detail: header, steps, quantities, unit prices, the profit
 * line and the player's history. Time is passed in as kMoneyNow, so the price ages never depend on
 * the clock. Tests that price items first restore the built-in tax, because its rules are shared
 * state.
 */
#include <gtest/gtest.h>

#include "features/money/MoneyMakingPageText.h"
#include "features/money/MoneyMethodDetailText.h"
#include "features/prices/GrandExchangeTax.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// Far enough from the epoch that the tests can subtract minutes and hours and stay on positive
// times.
const Instant kMoneyNow = Instant{} + std::chrono::hours(1000);

CachedPrice moneyPrice(std::int64_t itemID, std::optional<std::int64_t> high, std::optional<std::int64_t> low,
                       Instant fetchedAt = kMoneyNow) {
    CachedPrice price;
    price.itemID = itemID;
    price.high = high;
    price.low = low;
    price.fetchedAt = fetchedAt;
    return price;
}

// The band of 450,000 to 600,000 set here is the one spelled out as 450K/hr and 600K/hr in the
// expected lines further down. Requirements and NPC names stay empty until a test fills them in.
GameMoneyMethod screenTextMethod(std::optional<MoneyMethodDetail> detail = std::nullopt) {
    GameMoneyMethod method;
    method.slug = "m";
    method.name = "Method";
    method.gpHrLow = 450'000;
    method.gpHrHigh = 600'000;
    method.category = "combat slayer";
    method.intensity = MoneyMethodIntensity::low;
    method.detail = std::move(detail);
    return method;
}

TEST(MoneyMakingPageText, CountsBandsColumnsAndCategories) {
    EXPECT_EQ(MoneyMakingPageText::countsLine(7, 19), "7 eligible \u00b7 19 shown");
    EXPECT_EQ(MoneyMakingPageText::countsLine(0, 0), "0 eligible \u00b7 0 shown");
    // Amounts under a thousand are written in full; larger ones are shortened with K or M, keeping
    // a decimal where needed, as in 1.2M.
    EXPECT_EQ(MoneyMakingPageText::bandText(800, 950), "800/hr \u2013 950/hr");
    EXPECT_EQ(MoneyMakingPageText::bandText(250'000, 1'200'000), "250K/hr \u2013 1.2M/hr");
    // The steps lie at 560 and 840, and each width belongs to the larger count: 840 gives three
    // columns, 839 two. A width of 0 still gives one column, so a layout never divides by zero
    // columns.
    const std::pair<int, int> columns[] = {{1200, 3}, {840, 3}, {839, 2}, {560, 2}, {559, 1}, {0, 1}};
    for (const auto& [width, count] : columns) {
        EXPECT_EQ(MoneyMakingPageText::cardColumnCount(width), count) << width;
    }
    EXPECT_EQ(MoneyMakingPageText::categoryLabel("combat SLAYER"), "Combat Slayer");
    // The guides' "PvM" keeps its inner capital; a plain word does not.
    EXPECT_EQ(MoneyMakingPageText::categoryLabel("PvM"), "PvM");
    EXPECT_EQ(MoneyMakingPageText::categoryLabel("boss PvM drops"), "Boss PvM Drops");
    EXPECT_EQ(MoneyMakingPageText::categoryLabel(""), "");
    EXPECT_EQ(MoneyMakingPageText::sessionLengthText(45), "\u00b7 ~45m session");
    // Without a known length there is no text at all, not an empty string, so the caller can leave
    // the part out.
    EXPECT_EQ(MoneyMakingPageText::sessionLengthText(std::nullopt), std::nullopt);
}

TEST(MoneyMakingPageText, EligibilityAndDimming) {
    // Starts as eligible with no personal summary; the eligibility is replaced step by step below,
    // so the order of the checks matters.
    RankedMoneyMethod ranked{screenTextMethod(), EligibilityState::eligible(), std::nullopt};
    EXPECT_EQ(MoneyMakingPageText::eligibility(ranked).kind, MoneyMethodEligibilityText::Kind::met);
    // "for your snapshot" only where the snapshot's levels were needed.
    const std::pair<ContentRequirements, std::string> metTexts[] = {
        {{}, "No requirements listed."},
        {{{}, {"dragon-slayer-i"}}, "Quest requirements met."},
        {{{{"Mining", 40}}, {}}, "Requirements met for your snapshot."},
        {{{{"Mining", 40}}, {"dragon-slayer-i"}}, "Requirements met for your snapshot."},
    };
    // Levels take precedence over quests: a method with both reads the same as one with levels
    // alone, and the quest wording appears only when no level is asked for.
    for (const auto& [requirements, text] : metTexts) {
        RankedMoneyMethod met = ranked;
        met.method.requirements = requirements;
        EXPECT_EQ(MoneyMakingPageText::eligibility(met).text, text);
    }
    EXPECT_EQ(MoneyMakingPageText::cardOpacity(ranked), 1.0);
    // A missing state with an empty list means the requirements could not be judged. It must not
    // read as met, and the card is dimmed like one that is not eligible.
    ranked.eligibility = EligibilityState::missing({});
    const auto unknown = MoneyMakingPageText::eligibility(ranked);
    EXPECT_EQ(unknown.kind, MoneyMethodEligibilityText::Kind::unknown);
    EXPECT_EQ(unknown.text, "Requirements unknown \u2014 add quest progress or refresh Hiscores.");
    EXPECT_EQ(MoneyMakingPageText::cardOpacity(ranked), 0.82);
    ranked.eligibility = EligibilityState::missing({"Attack 60", "Dragon Slayer I"});
    EXPECT_EQ(MoneyMakingPageText::eligibility(ranked).shortfalls,
              (std::vector<std::string>{"Attack 60", "Dragon Slayer I"}));
    // At this point ranked is missing two requirements, so only the second method counts.
    EXPECT_EQ(MoneyMakingPageText::eligibleCount({ranked, {screenTextMethod(), EligibilityState::eligible(), {}}}), 1u);

    // Only the count and the median are set, since the line uses nothing else from the summary;
    // the guide band is named but its numbers are not shown.
    MoneyMethodPersonalSummary summary;
    summary.sessionCount = 5;
    summary.medianGPPerHour = 400'000;
    EXPECT_EQ(MoneyMakingPageText::personalLine(summary), "Your median 400K/hr over 5 sessions vs guide band");
}

TEST(MoneyMethodDetailText, HeaderStepsAndQuantities) {
    auto method = screenTextMethod();
    EXPECT_EQ(MoneyMethodDetailText::subtitle(method), "Combat Slayer \u00b7 Low");
    method.ironmanOk = true;
    EXPECT_EQ(MoneyMethodDetailText::subtitle(method), "Combat Slayer \u00b7 Low \u00b7 Ironman OK");

    MoneyMethodDetail detail;
    // A detail without steps says Pending instead of showing a count of 0.
    EXPECT_EQ(MoneyMethodDetailText::stepsDetail(detail), "Pending");
    detail.steps = {"Bank at the chest", "Walk north", "Kill"};
    EXPECT_EQ(MoneyMethodDetailText::stepsDetail(detail), "3");
    EXPECT_EQ(MoneyMethodDetailText::stepLines(detail),
              (std::vector<std::string>{"1. Bank at the chest", "2. Walk north", "3. Kill"}));

    const std::pair<double, const char*> quantities[] = {{0.5, "0.5/hr"},  {1200, "1200/hr"}, {2.25, "2.25/hr"},
                                                         {3.10, "3.1/hr"}, {0, "0/hr"},       {12.004, "12/hr"}};
    // At most two decimals are kept and trailing zeros go, so 12.004 reads 12 and 3.10 reads 3.1.
    // Thousands are neither grouped nor shortened.
    for (const auto& [quantity, text] : quantities) {
        EXPECT_EQ(MoneyMethodDetailText::quantityPerHour(quantity), text) << quantity;
    }
}

TEST(MoneyMethodDetailText, UnitPricesTakeTheMarketSide) {
    // The expected prices of sold items rest on the 2 % rate and the 50 gp floor, so rules left by
    // an earlier test would change them.
    GrandExchangeTax::resetToBundled();
    const std::map<std::int64_t, CachedPrice> prices = {
        {1, moneyPrice(1, 1000, 900)},
        {2, moneyPrice(2, std::nullopt, 800)},
        {3, moneyPrice(3, 700, std::nullopt)},
        {4, moneyPrice(4, std::nullopt, std::nullopt)},
        {5, moneyPrice(5, 40, 30)},
    };
    struct Case {
        std::int64_t item;
        bool sell;
        std::optional<std::int64_t> price;
    };
    const Case cases[] = {
        {1, true, 980},           // high less 2 % tax
        {1, false, 900},          // low
        {2, true, 784},           // only a low: that low less its tax
        {3, false, 700},          // only a high: the high
        {4, true, std::nullopt},  // neither side
        {5, true, 40},            // under the tax floor
        {9, false, std::nullopt},
    };
    // Selling prefers the high price and buying the low one, each falling back to the other side.
    // Tax is taken only when selling: the 800 of item 2 loses 16 and becomes 784. Item 9 is not in
    // the map at all and ends up the same as item 4, whose entry has no price.
    for (const auto& c : cases) {
        EXPECT_EQ(MoneyMethodDetailText::unitPrice(c.item, prices, c.sell), c.price) << c.item << c.sell;
    }
    EXPECT_EQ(MoneyMethodDetailText::unitPriceText(980), "980 gp");
    EXPECT_EQ(MoneyMethodDetailText::unitPriceText(std::nullopt), "Unpriced");
}

TEST(MoneyMethodDetailText, ProfitLineEstimateAndAge) {
    GrandExchangeTax::resetToBundled();
    MoneyMethodDetail band;
    band.kind = MoneyMethodDetailKind::band;
    // A band has no estimate, so the middle part is n/a, and without an estimate there is no fetch
    // time to report an age from.
    EXPECT_EQ(MoneyMethodDetailText::profitLine(screenTextMethod(band), band, {}, kMoneyNow),
              "Guide band 450K/hr \u2013 600K/hr \u00b7 at current prices \u2014 n/a (no IO prices) \u00b7 prices not "
              "loaded");

    MoneyMethodDetail io;
    // The kind is left at its default, which is treated as an input and output detail here: the
    // line speaks of an incomplete estimate, not of n/a.
    io.outputs = {{1, 100}, {2, 10}};
    const std::map<std::int64_t, CachedPrice> onePriced = {{1, moneyPrice(1, 1000, 900, kMoneyNow - 61min)}};
    // One unpriced output is enough to hold back the amount, since a partial sum would mislead.
    // The age still shows, taken from the one item that has a price.
    EXPECT_EQ(MoneyMethodDetailText::profitLine(screenTextMethod(io), io, onePriced, kMoneyNow),
              "Guide band 450K/hr \u2013 600K/hr \u00b7 at current prices incomplete (1 unpriced) \u00b7 prices "
              "cached 61m ago");

    struct Age {
        Instant fetchedAt;
        std::string text;
    };
    const Age ages[] = {{kMoneyNow - 59s, "prices cached 0m ago"},
                        {kMoneyNow - 61min, "prices cached 61m ago"},
                        {kMoneyNow + 30s, "prices cached 0m ago"}};
    // Ages are cut to whole minutes, so 59 seconds is 0m, and they stay in minutes beyond an hour.
    // A fetch time slightly ahead of now reads 0m instead of a negative age.
    for (const auto& age : ages) {
        MoneyMethodProfitEstimate estimate;
        estimate.oldestFetch = age.fetchedAt;
        EXPECT_EQ(MoneyMethodDetailText::agePart(estimate, kMoneyNow), age.text);
    }
    // With no unpriced ids the amount itself is shown.
    MoneyMethodProfitEstimate whole;
    whole.gpPerHour = 512'000;
    EXPECT_EQ(MoneyMethodDetailText::estimatePart(whole), "at current prices \u2248 512K/hr");
}

TEST(MoneyMethodDetailText, HistoryFromLoadedSessionsElseTheRanking) {
    auto method = screenTextMethod();
    RankedMoneyMethod ranked{method, EligibilityState::eligible(), std::nullopt};
    // Neither loaded sessions nor a summary in the ranking means no history, and the fallback text
    // then depends on whether the method names any NPCs to match.
    EXPECT_EQ(MoneyMethodDetailText::personalSummary(ranked, {}), std::nullopt);
    EXPECT_EQ(MoneyMethodDetailText::noHistoryText(method),
              "No automatic rate \u2014 tag a session or enable bank snapshots.");
    method.sources.npcNames = {"Name A", "Name B"};
    EXPECT_EQ(MoneyMethodDetailText::noHistoryText(method), "No matched sessions yet for Name A, Name B.");

    // The figures agree with each other: 720,000 gp over 1.5 hours is 480,000 an hour, which is
    // also the median of a single session.
    MethodSessionStat one;
    one.sessionID = "s1";
    one.startedAt = kMoneyNow - 2h;
    one.hours = 1.5;
    one.lootGP = 720'000;
    one.gpPerHour = 480'000;
    const auto single = MoneyMethodDetailText::personalSummary(ranked, {one});
    ASSERT_TRUE(single);
    EXPECT_EQ(MoneyMethodDetailText::historyLine(*single, method),
              "You've done this ~1 sessions \u00b7 1.5h \u00b7 your median 480K/hr vs guide 450K/hr \u2013 600K/hr");
    EXPECT_FALSE(MoneyMethodDetailText::showsSparkline(*single));
    // The second session needs its own id and start to stand as a separate one; two rates are the
    // least that make a sparkline.
    auto two = one;
    two.sessionID = "s2";
    two.startedAt = kMoneyNow - 1h;
    EXPECT_TRUE(MoneyMethodDetailText::showsSparkline(*MoneyMethodDetailText::personalSummary(ranked, {one, two})));

    MoneyMethodPersonalSummary carried;
    carried.sessionCount = 4;
    ranked.personalSummary = carried;
    // With no sessions loaded, the summary that came with the ranking is handed back unchanged.
    EXPECT_EQ(MoneyMethodDetailText::personalSummary(ranked, {}), carried);
}

}  // namespace
}  // namespace orvane
