/*
 * Checks how a player's own sessions become a personal rate for a money method, and how that rate
 * is mixed into the guide's band. Sessions built by sessionAt go through summarize, which yields
 * the median, totals, recent rates and reason line, or nothing for an empty list. blendScore takes
 * plain numbers, so its table needs no sessions.
 */
#include <gtest/gtest.h>

#include "features/money/MoneyMethodPersonalRates.h"

namespace orvane {
namespace {

using Rates = MoneyMethodPersonalRates;
using Source = MethodSessionStat::MatchSource;

// The minute sets both the id and the start, so different minutes give distinct sessions in a
// known order.
MethodSessionStat sessionAt(int minute, std::int64_t gpPerHour, Source source = Source::npcLoot, double hours = 1) {
    MethodSessionStat stat;
    stat.sessionID = "s" + std::to_string(minute);
    stat.startedAt = Instant{} + std::chrono::minutes(minute);
    stat.hours = hours;
    stat.gpPerHour = gpPerHour;
    stat.lootGP = gpPerHour;
    stat.matchedVia = source;
    return stat;
}

TEST(MoneyMethodPersonalRates, MedianIsTheUpperMiddleOfTheSortedRates) {
    const struct {
        std::vector<std::int64_t> rates;
        std::int64_t median;
    } cases[] = {{{100, 300}, 300}, {{5, 1, 3}, 3}, {{40, 10, 30, 20}, 30}, {{7}, 7}};
    // The median sits at index n / 2 after sorting: 10, 20, 30, 40 gives index 2, which is 30,
    // with no averaging of the middle pair.
    for (const auto& c : cases) {
        std::vector<MethodSessionStat> stats;
        for (const auto rate : c.rates) {
            stats.push_back(sessionAt(static_cast<int>(stats.size()), rate));
        }
        const auto summary = Rates::summarize(stats, "M", {});
        ASSERT_TRUE(summary.has_value());
        EXPECT_EQ(summary->medianGPPerHour, c.median);
        EXPECT_EQ(summary->hasEnoughSamplesForBlend(), c.rates.size() >= 3);
    }
    EXPECT_FALSE(Rates::summarize({}, "M", {"Vorkath"}).has_value());
}

TEST(MoneyMethodPersonalRates, KeepsTheTwelveMostRecentRatesOldestFirst) {
    std::vector<MethodSessionStat> stats;
    for (int i = 12; i >= 0; --i) {  // given newest first
        stats.push_back(sessionAt(i, 1000 + i, Source::npcLoot, 0.5));
    }
    const auto summary = Rates::summarize(stats, "M", {});
    ASSERT_TRUE(summary.has_value());
    // The session at minute 0 drops out of the recent rates but still counts here: 13 half hours
    // make 6.5.
    EXPECT_EQ(summary->sessionCount, 13);
    EXPECT_DOUBLE_EQ(summary->totalHours, 6.5);
    std::vector<std::int64_t> recent;
    for (int i = 1; i <= 12; ++i) {
        recent.push_back(1000 + i);
    }
    EXPECT_EQ(summary->sessionRates, recent);
}

TEST(MoneyMethodPersonalRates, BecauseLineNamesWhyTheSessionsCount) {
    const struct {
        std::vector<Source> sources;
        std::vector<std::string> npcNames;
        const char* line;
    } cases[] = {
        {{Source::npcLoot, Source::manualTag}, {"Vorkath"}, "from sessions you tagged as Vorkath trips"},
        {{Source::npcLoot}, {" Vorkath ", "Zulrah"}, "from loot in sessions matched to  Vorkath "},
        {{Source::npcLoot}, {}, "from loot matched to Vorkath trips"},
    };
    // One manual tag among the sources is enough for the tagged wording. The first NPC name goes
    // in untrimmed, hence the doubled blank.
    for (const auto& c : cases) {
        std::vector<MethodSessionStat> stats;
        for (const auto source : c.sources) {
            stats.push_back(sessionAt(static_cast<int>(stats.size()), 1, source));
        }
        EXPECT_EQ(Rates::summarize(stats, "Vorkath trips", c.npcNames)->becauseLine, c.line);
    }
}

TEST(MoneyMethodPersonalRates, BlendNeedsThreeSessionsAndTruncatesTowardZero) {
    const struct {
        std::int64_t low, high;
        std::optional<std::int64_t> median;
        std::int64_t sessions, score;
    } cases[] = {
        {100, 201, std::nullopt, 0, 150}, {100, 201, 100, 3, 125},    {100, 201, 100, 2, 150},
        {-3, 0, std::nullopt, 0, -1},     {1000, 3000, 500, 3, 1250}, {0, 0, -3, 5, -1},
    };
    // The band middle 301 / 2 is 150; with a median of 100 from three sessions, (150 + 100) / 2 is
    // 125. For -3 and 0 the result is -1, where rounding down would give -2.
    for (const auto& c : cases) {
        EXPECT_EQ(Rates::blendScore(c.low, c.high, c.median, c.sessions), c.score)
            << c.low << "–" << c.high << " median " << c.median.value_or(0) << " from " << c.sessions;
    }
}

}  // namespace
}  // namespace orvane
