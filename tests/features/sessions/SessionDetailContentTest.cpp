/*
 * Checks the texts of a session's detail page: its length, its four totals, its timeline rows and
 * the names of its kinds. Stats and timeline entries are filled in by hand and turned into text by
 * SessionDetailContent and SessionTimelineRowContent. A timeline row also decides whether its
 * entry can be shared as a card, and the cases place values on both sides of that decision.
 */
#include <gtest/gtest.h>

#include "features/sessions/SessionDetailContent.h"
#include "features/sessions/SessionTestRecords.h"
#include "features/sessions/SessionTimelineRowContent.h"

namespace orvane {
namespace {

using testing::sessionTestInstant;

// Lengths are cut down to whole minutes: 59.9s is 0m, and 7530s, which is 2h 5m 30s, shows 2h 5m.
// Hours appear from 3600s on, with the minutes kept even when they are 0.
TEST(SessionDetailContentTest, DurationLabels) {
    struct Case {
        double seconds;
        bool open;
        const char* label;
    };
    const Case cases[] = {
        {0, false, "0m active"},       {2'700, false, "45m active"},   {3'599, true, "59m so far"},
        {3'600, true, "1h 0m so far"}, {7'530, false, "2h 5m active"}, {59.9, false, "0m active"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionDetailContent::durationLabel(c.seconds, c.open), c.label) << c.seconds;
    }
}

TEST(SessionDetailContentTest, TotalsShowADashWithoutLengthAndTruncateTheRate) {
    SessionTickerStats stats;
    stats.killTallies = {{"Zulrah", 2}, {"Vorkath", 3}};
    stats.lootValueGP = 0;
    stats.deathCount = 1;
    auto totals = SessionDetailContent::totals(stats);
    // The kills are summed over the bosses, 2 + 3 = 5. The totals are read by position here, so
    // their order is part of what is checked.
    EXPECT_EQ(totals[0], (SessionTotal{"Kills", "5"}));
    EXPECT_EQ(totals[1], (SessionTotal{"Loot value", "0 gp"}));
    // No duration was set, so there is nothing to divide by and a dash stands for the rate. Loot
    // of 0 is a known value and is written out.
    EXPECT_EQ(totals[2], (SessionTotal{"GP/hr", "\u2014"}));
    EXPECT_EQ(totals[3], (SessionTotal{"Deaths", "1"}));

    stats.durationSeconds = 7'200;
    stats.lootValueGP = 1'999;  // 999.5 an hour truncates to 999
    EXPECT_EQ(SessionDetailContent::totals(stats)[2].value, "999 gp");
    EXPECT_EQ(SessionDetailContent::eventCountText(1), "1 events");
}

// The limit is inclusive: at 599.9s the rate is still a dash, while 600s is a sixth of an hour and
// turns 1,000,000 into 6.0M.
TEST(SessionDetailContentTest, GPPerHourWaitsForTenMinutesOfPlay) {
    struct Case {
        double seconds;
        std::int64_t lootGP;
        const char* rate;
    };
    // One drop a few seconds in would otherwise read as hundreds of millions an hour.
    const Case cases[] = {
        {0.5, 52'830, "\u2014"},     {49, 42'300, "\u2014"},      {599.9, 1'000'000, "\u2014"},
        {600, 1'000'000, "6.0M gp"}, {3'600, 250'000, "250K gp"},
    };
    for (const auto& c : cases) {
        SessionTickerStats stats;
        stats.durationSeconds = c.seconds;
        stats.lootValueGP = c.lootGP;
        EXPECT_EQ(SessionDetailContent::totals(stats)[2].value, c.rate) << c.seconds;
        // The limit sits in the stats themselves, so other users of gpPerHour get no early rate
        // either.
        EXPECT_EQ(stats.gpPerHour().has_value(), c.seconds >= 600) << c.seconds;
    }
}

// A kill offers a share card when it is a new best and its time is known; a best without a time
// does not. Loot does so from 1,000,000 on: 999,999 is rounded to 1000K in the text but still
// falls short, because the amount decides and not its label. Times are cut to whole seconds and
// have no hours part, so 83.4s is 1:23 and 3725s is 62:05.
TEST(SessionDetailContentTest, RowTextsAndShareCards) {
    const auto at = sessionTestInstant(0);
    struct Case {
        SessionTimelineKind kind;
        const char* title;
        const char* detail;
        bool shares;
    };
    const Case cases[] = {
        {SessionTimelineKill{"Vorkath", 12, std::nullopt, false}, "Vorkath KC 12", "Kill count update", false},
        {SessionTimelineKill{"Vorkath", 12, std::nullopt, true}, "Vorkath KC 12 \u00b7 New PB", "Kill count update",
         false},
        {SessionTimelineKill{"Vorkath", 12, 83.4, false}, "Vorkath KC 12", "Completion time 1:23", false},
        {SessionTimelineKill{"Zulrah", 1, 3'725, true}, "Zulrah KC 1 \u00b7 New PB", "Completion time 62:05", true},
        {SessionTimelineLevelUp{"Attack", 99}, "Attack level 99", "Level up", true},
        {SessionTimelineLoot{std::nullopt, 999'999, "1x Onyx"}, "Loot", "1x Onyx \u00b7 1000K gp", false},
        {SessionTimelineLoot{"Vorkath", 1'000'000, "1x Skull"}, "Loot from Vorkath", "1x Skull \u00b7 1.0M gp", true},
        {SessionTimelineLoot{"Goblin", std::nullopt, "3x Bones"}, "Loot from Goblin", "3x Bones", false},
        {SessionTimelineDeath{std::nullopt, std::nullopt, std::nullopt}, "Death", "Value lost unknown", false},
        {SessionTimelineDeath{"Vorkath", "Ungael", 1'200'000}, "Death",
         "Killed by Vorkath \u00b7 Ungael \u00b7 1.2M gp lost", false},
    };
    for (const auto& c : cases) {
        const auto row = SessionTimelineRowContent::make({"id", at, c.kind});
        EXPECT_EQ(row.title, c.title);
        EXPECT_EQ(row.detail, c.detail) << c.title;
        EXPECT_EQ(row.shareKind.has_value(), c.shares) << c.title << " " << c.detail;
    }
    const auto drop = SessionTimelineRowContent::make({"id", at, SessionTimelineLoot{"V", 1'000'000, "1x Skull"}});
    // The card carries the item text, the value and the time of the drop; the source "V" is not
    // part of it.
    EXPECT_EQ(*drop.shareKind, ShareCardKind(ShareCardKind::BigDrop{"1x Skull", 1'000'000, at}));
}

TEST(SessionDetailContentTest, KindLabels) {
    EXPECT_EQ(SessionDetailContent::kindLabel(SessionKind::normal), "Normal");
    EXPECT_EQ(SessionDetailContent::kindLabel(SessionKind::learning), "Learning");
    EXPECT_EQ(SessionDetailContent::kindLabel(SessionKind::speed), "Speed");
    EXPECT_EQ(SessionDetailContent::kindLabel(SessionKind::slayerTask), "Slayer task");
}

}  // namespace
}  // namespace orvane
