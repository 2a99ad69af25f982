/*
 * Pins the wording and arithmetic of the Today cards by calling static content functions with
 * fixed inputs and comparing the returned text, numbers or destinations. Several groups loop over
 * a table of cases and print the input on failure, so a broken row can be told from its
 * neighbours. Session and grave times are offsets from one fixed instant, cardsNow, which is also
 * passed in as the clock. Dates and grouped numbers go through a formatter set to en_US and UTC,
 * so results do not depend on the machine's own settings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "features/today/TodayGraveAssistantCardContent.h"
#include "features/today/TodayReentryBriefCardContent.h"
#include "features/today/TodaySessionTickerCardContent.h"
#include "features/today/TodaySuggestionCardContent.h"
#include "features/today/TodayWeekInReviewCardContent.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

const Instant cardsNow = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + 13h + 41min;

TEST(TodayCardsTicker, DurationFromTheStartTruncatesToWholeMinutes) {
    struct Case {
        std::chrono::milliseconds sinceStart;
        const char* text;
    };
    // Leftover seconds and milliseconds are dropped, not rounded, so 3h 5min 59s stays "3h 5m".
    // The hour part appears from 3600 seconds and does not roll over into days, and a negative
    // span is held at zero.
    const Case cases[] = {
        {59s, "0m"},
        {61s, "1m"},
        {3600s, "1h 0m"},
        {3h + 5min + 59s, "3h 5m"},
        {25h, "25h 0m"},
        {-5s, "0m"},  // a start a few seconds ahead of the clock
        {42min + 999ms, "42m"},
    };
    for (const Case& c : cases) {
        const double seconds = TodaySessionTickerCardContent::liveDurationSeconds(cardsNow - c.sinceStart, cardsNow);
        EXPECT_GE(seconds, 0);
        EXPECT_EQ(TodaySessionTickerCardContent::durationText(seconds), c.text) << c.sinceStart.count();
    }
    // A double this large does not fit a 64-bit integer, and converting it directly would be
    // undefined behaviour. The expected text is the int64 maximum taken as seconds:
    // 9223372036854775807 / 3600 is 2562047788015215 whole hours, with 1807 seconds, or 30 whole
    // minutes, left over.
    EXPECT_EQ(TodaySessionTickerCardContent::durationText(1e300), "2562047788015215h 30m");
}

TEST(TodayCardsTicker, StatisticsShowDeathsOnlyFromOne) {
    SessionTickerStats stats;
    stats.durationSeconds = 61;
    stats.killTallies = {{"Zulrah", 3}, {"Vorkath", 4}};
    const std::vector<TodayCardStatistic> three{{"1m", "Duration"}, {"7", "Kills"}, {"0 gp", "Loot"}};
    EXPECT_EQ(TodaySessionTickerCardContent::statistics(stats), three);

    stats.deathCount = 1;
    std::vector<TodayCardStatistic> four = three;
    four.push_back({"1", "Deaths"});
    EXPECT_EQ(TodaySessionTickerCardContent::statistics(stats), four);

    EXPECT_EQ(TodaySessionTickerCardContent::killCount({}), 0);
    // The sum saturates, because adding 1 to the int64 maximum would be signed overflow.
    EXPECT_EQ(TodaySessionTickerCardContent::killCount({{"a", std::numeric_limits<std::int64_t>::max()}, {"b", 1}}),
              std::numeric_limits<std::int64_t>::max());
}

TEST(TodayCardsGrave, CountdownRunsDownThenExpires) {
    // Dying 125 seconds before cardsNow leaves 900 - 125 = 775 seconds of a 15 minute grave, the
    // "12:55" of the first case. Each afterNow moves the clock, not the death.
    const Instant died = cardsNow - 2min - 5s;
    struct Case {
        std::chrono::milliseconds afterNow;
        const char* text;
    };
    // Expiry is decided on fractional seconds, the text on whole ones. With 400 ms left the
    // countdown reads "0:00" but has not expired; "Expired" starts at exactly zero. Nothing caps
    // the upper end at the full 15 minutes.
    const Case cases[] = {
        {0ms, "12:55"},
        {1s, "12:54"},
        {12min + 55s - 400ms, "0:00"},
        {12min + 55s, "Expired"},
        {40min, "Expired"},
        {-2min - 5s, "15:00"},       // at the moment of death
        {-2min - 5s - 3s, "15:03"},  // a death dated slightly ahead of the clock
    };
    for (const Case& c : cases) {
        const double remaining = TodayGraveAssistantCardContent::remainingSeconds(died, 15, cardsNow + c.afterNow);
        EXPECT_EQ(TodayGraveAssistantCardContent::countdownText(remaining), c.text) << c.afterNow.count();
    }
    EXPECT_TRUE(TodayGraveAssistantCardContent::isExpired(0));
    EXPECT_FALSE(TodayGraveAssistantCardContent::isExpired(0.4));
    // Minutes are not carried into hours here, unlike the session duration text.
    EXPECT_EQ(TodayGraveAssistantCardContent::durationText(90 * 60), "90:00");
    EXPECT_EQ(TodayGraveAssistantCardContent::durationText(-3), "0:00");
    // An absurd stored grave length neither overflows nor expires at once.
    const double far =
        TodayGraveAssistantCardContent::remainingSeconds(died, std::numeric_limits<std::int64_t>::max(), cardsNow);
    EXPECT_FALSE(TodayGraveAssistantCardContent::isExpired(far));
    EXPECT_FALSE(TodayGraveAssistantCardContent::durationText(far).empty());
}

TEST(TodayCardsGrave, FeeIsAFifthOfTheValueTruncated) {
    struct Case {
        std::optional<std::int64_t> value;
        const char* line;
    };
    // The fee is truncated first and shortened for display afterwards: 1'234'567 / 5 = 246'913,
    // shown as 247K. A value of 4 gives a fee of 0, which still prints as an amount; only a
    // missing value reads as unknown.
    const Case cases[] = {
        {std::nullopt, "Reclaim fee unknown"},
        {1'234'567, "\u2248 247K gp reclaim fee (estimate)"},
        {4, "\u2248 0 gp reclaim fee (estimate)"},
        {0, "\u2248 0 gp reclaim fee (estimate)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TodayGraveAssistantCardContent::feeEstimate(c.value), c.line);
    }
    EXPECT_EQ(TodayGraveAssistantCardContent::reclaimFee(1'234'567), 246'913);
    // Truncation is toward zero: -9 / 5 gives -1, where rounding down would give -2.
    EXPECT_EQ(TodayGraveAssistantCardContent::reclaimFee(-9), -1);
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    EXPECT_GT(TodayGraveAssistantCardContent::reclaimFee(most), 0);
    EXPECT_LT(TodayGraveAssistantCardContent::reclaimFee(std::numeric_limits<std::int64_t>::min()), 0);
}

TEST(TodayCardsGrave, CopyLinesKeepRecordTextsVerbatim) {
    EXPECT_EQ(TodayGraveAssistantCardContent::headline(std::nullopt), "You died");
    EXPECT_EQ(TodayGraveAssistantCardContent::headline("Lumbridge"), "You died at Lumbridge");
    EXPECT_EQ(TodayGraveAssistantCardContent::cause(std::nullopt), "Cause not reported");
    EXPECT_EQ(TodayGraveAssistantCardContent::cause("<b>x</b>"), "Killed by <b>x</b>");
}

// Fields other than the week start and the skill gains keep their defaults, so tests set what else
// they need on the returned summary.
WeekInReviewSummary weekWith(std::vector<HiscoreSkillChange> skills) {
    WeekInReviewSummary summary;
    summary.weekStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5};
    summary.xpBySkill = std::move(skills);
    return summary;
}

TEST(TodayCardsWeek, SkillRowsListTheFirstThreeGrouped) {
    const LocalizedFormatter english("en_US", "UTC");
    const WeekInReviewSummary five = weekWith({{"Attack", 60, 61, 12'345},
                                               {"Strength", 70, 70, 9'000},
                                               {"Defence", 50, 50, 150},
                                               {"Ranged", 80, 80, 99},
                                               {"Magic", 80, 80, 1}});
    // Only three of the five skills are listed, and nothing hints at the other two. Strength and
    // Defence appear although their levels did not change, because the rows report XP.
    EXPECT_EQ(TodayWeekInReviewCardContent::xpRows(five, english),
              "Attack +12,345 \u00B7 Strength +9,000 \u00B7 Defence +150");
    EXPECT_TRUE(TodayWeekInReviewCardContent::skillSectionEnabled(five));
    const WeekInReviewSummary none = weekWith({});
    EXPECT_EQ(TodayWeekInReviewCardContent::xpRows(none, english), "No public XP gains since your last snapshot");
    EXPECT_FALSE(TodayWeekInReviewCardContent::skillSectionEnabled(none));
    EXPECT_EQ(TodayWeekInReviewCardContent::since(none, english), "Since Jan 5, 2026");
}

TEST(TodayCardsWeek, KillCountGainsInPlainDigits) {
    WeekInReviewSummary summary = weekWith({});
    EXPECT_EQ(TodayWeekInReviewCardContent::kcRows(summary), "");
    EXPECT_FALSE(TodayWeekInReviewCardContent::showsKillCounts(summary));
    // Each entry holds a name, the earlier count if known, and the current count. A missing
    // earlier count is taken as zero (+5), a fall from 10 to 7 is held at +0 but still listed, and
    // 2'500 - 1'000 prints without grouping. The fourth entry is cut.
    summary.kcChanges = {{"Zulrah", std::nullopt, 5}, {"Vorkath", 10, 7}, {"Kraken", 1'000, 2'500}, {"Cerberus", 1, 2}};
    EXPECT_EQ(TodayWeekInReviewCardContent::kcRows(summary), "Zulrah +5 \u00B7 Vorkath +0 \u00B7 Kraken +1500");
    EXPECT_TRUE(TodayWeekInReviewCardContent::showsKillCounts(summary));
    EXPECT_EQ(TodayWeekInReviewCardContent::kcGain({"Unranked", std::nullopt, -1}), 0);
}

TEST(TodayCardsWeek, LootAndDeathsNeverShowTheValueLost) {
    WeekInReviewSummary summary = weekWith({});
    summary.lootValueGP = 12'400;
    summary.deathValueLostGP = 987'654;
    const char* expected[] = {"12K gp \u00B7 0 deaths", "12K gp \u00B7 1 death", "12K gp \u00B7 2 deaths"};
    for (std::int64_t deaths = 0; deaths < 3; ++deaths) {
        summary.deathCount = deaths;
        const std::string text = TodayWeekInReviewCardContent::lootAndDeaths(summary);
        EXPECT_EQ(text, expected[deaths]);
        // 987'654 would shorten to 988K, so finding that text would mean the lost value had
        // slipped into the line.
        EXPECT_EQ(text.find("988K"), std::string::npos);
    }
    EXPECT_FALSE(TodayWeekInReviewCardContent::showsPersonalBests(summary));
    summary.personalBests.resize(2);
    EXPECT_TRUE(TodayWeekInReviewCardContent::showsPersonalBests(summary));
    EXPECT_EQ(TodayWeekInReviewCardContent::personalBestCount(summary), "2");
    EXPECT_EQ(TodayWeekInReviewCardContent::activeGoalCount(summary), "0");
}

TEST(TodayCardsReentry, DetailTextsAndTheActionsDestination) {
    ReentryBriefSummary brief;
    brief.awaySince = cardsNow;
    struct Case {
        std::int64_t active;
        std::int64_t ready;
        std::int64_t goals;
        const char* timers;
        const char* goalText;
        RootDestination destination;
    };
    // Ready timers win over goals, and goals over the profile: one ready timer with four goals
    // leads to routines. Timers that are merely running do not count, so 4 active and 0 ready
    // without goals still lead to the profile.
    const Case cases[] = {
        {2, 0, 1, "2 active, 0 ready", "1 active", RootDestination::goals},
        {0, 0, 0, "None running", "None active", RootDestination::profile},
        {3, 1, 4, "3 active, 1 ready", "4 active", RootDestination::routines},
        {4, 0, 0, "4 active, 0 ready", "None active", RootDestination::profile},
    };
    for (const Case& c : cases) {
        brief.activeTimerCount = c.active;
        brief.readyTimerCount = c.ready;
        brief.activeGoalCount = c.goals;
        EXPECT_EQ(TodayReentryBriefCardContent::timers(brief), c.timers);
        EXPECT_EQ(TodayReentryBriefCardContent::goals(brief), c.goalText);
        EXPECT_EQ(TodayReentryBriefCardContent::suggestedDestination(brief), c.destination);
    }

    const LocalizedFormatter english("en_US", "UTC");
    EXPECT_EQ(TodayReentryBriefCardContent::lastActivity(brief, english), "Last activity Jan 5, 2026");
    EXPECT_EQ(TodayReentryBriefCardContent::lastSession(brief, english), std::nullopt);
    brief.lastSession = PlayerSession{};
    brief.lastSession->startedAt = cardsNow - 24h;
    const std::string session = *TodayReentryBriefCardContent::lastSession(brief, english);
    // rfind with position 0 can match only at the start, which makes this a prefix test. What the
    // formatter writes after the minutes is left open.
    EXPECT_EQ(session.rfind("Started Jan 4, 2026, 1:41", 0), 0u) << session;
}

TEST(TodayCardsSuggestion, EvidenceOpensANamedDestinationOrTools) {
    struct Case {
        std::optional<std::string> raw;
        RootDestination destination;
    };
    // Names are matched with their case, so "codex" is found while "Codex" falls back to tools, as
    // absent and unknown names do.
    const Case cases[] = {
        {std::nullopt, RootDestination::tools}, {"codex", RootDestination::codex},
        {"bogus", RootDestination::tools},      {"", RootDestination::tools},
        {"Codex", RootDestination::tools},      {"sessions", RootDestination::sessions},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TodaySuggestionCardContent::evidenceDestination(c.raw), c.destination) << c.raw.value_or("(none)");
    }
    EXPECT_EQ(TodaySuggestionCardContent::because("3 deaths at wave 62"), "Because: 3 deaths at wave 62");
    // A missing assumption gives no tooltip at all, rather than a bare "Inferred:" prefix.
    EXPECT_EQ(TodaySuggestionCardContent::assumptionToolTip(std::nullopt), std::nullopt);
    EXPECT_EQ(TodaySuggestionCardContent::assumptionToolTip("prayer flicks missed"), "Inferred: prayer flicks missed");
}

}  // namespace
}  // namespace orvane
