/*
 * Checks how a week's summary is built from hiscore snapshots, loot, deaths and personal bests.
 * Small builders make records at chosen offsets from one fixed Monday, and the tests pass them to
 * WeekInReview::build together with a "now" on the same day. The week boundary comes first,
 * because the baseline choice and the sums both depend on it. The last test looks at the summary
 * alone and at which fields make it worth showing.
 */
#include "features/today/WeekInReview.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvane {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::year;

// Monday 2026-01-05 00:00 UTC.
const Instant kMonday = sys_days{year{2026} / 1 / 5};

// The Zulrah row is added only for a positive score, so the default 0 gives a snapshot with no
// such activity at all rather than one with a score of zero.
HiscoreSnapshot snapshot(std::string id, Instant fetchedAt, std::int64_t attackXP, std::int64_t zulrah = 0) {
    HiscoreSnapshot s;
    s.id = std::move(id);
    s.fetchedAt = fetchedAt;
    s.skills.push_back({.name = "Attack", .rank = 1, .level = 60, .xp = attackXP});
    if (zulrah > 0) {
        s.activities.push_back({.name = "Zulrah", .rank = 1, .score = zulrah});
    }
    return s;
}

// An empty value stands for loot without a known price, which must not disturb the sum.
LootRecord lootAt(Instant at, std::optional<std::int64_t> value) {
    LootRecord loot;
    loot.id = "l";
    loot.at = at;
    loot.valueGP = value;
    return loot;
}

DeathRecord deathAt(Instant at, std::optional<std::int64_t> value) {
    DeathRecord death;
    death.id = "d";
    death.at = at;
    death.valueLostGP = value;
    return death;
}

TEST(WeekInReview, MondayWeeksInUTC) {
    EXPECT_TRUE(WeekInReview::isMonday(kMonday));
    // The whole UTC day counts as Monday: 23:59 still does, while one second before midnight is
    // Sunday and 24 hours later is Tuesday.
    EXPECT_TRUE(WeekInReview::isMonday(kMonday + 23h + 59min));
    EXPECT_FALSE(WeekInReview::isMonday(kMonday - 1s));
    EXPECT_FALSE(WeekInReview::isMonday(kMonday + 24h));  // Tuesday
    // Sunday 23:59 belongs to the week that began six days earlier.
    EXPECT_EQ(WeekInReview::mondayWeekStart(kMonday - 1min), kMonday - 7 * 24h);
    EXPECT_EQ(WeekInReview::weekKey(kMonday - 1min), "2025-12-29");
    EXPECT_EQ(WeekInReview::mondayWeekStart(kMonday), kMonday);
    EXPECT_EQ(WeekInReview::weekKey(kMonday), "2026-01-05");
    // Six days and 23 hours after Monday is Sunday 23:00, still inside the same week, so the key
    // keeps the Monday's date.
    EXPECT_EQ(WeekInReview::weekKey(kMonday + 6 * 24h + 23h), "2026-01-05");
    // Before 1970 the week still starts on a Monday.
    EXPECT_EQ(WeekInReview::weekKey(Instant(sys_days{year{1969} / 12 / 31})), "1969-12-29");
}

// With 500, 200 and 100 XP, the snapshot taken exactly at the week start wins, giving 500 - 200 =
// 300 and not 400. If both snapshots fall inside the week, the older one serves as the baseline:
// 500 - 450 = 50. A newest snapshot from before the week gives no summary, even though the two
// differ by 400 XP.
TEST(WeekInReview, BaselineIsTheNewestSnapshotAtOrBeforeTheWeekStart) {
    const auto now = kMonday + 8h;
    struct Case {
        const char* name;
        std::vector<HiscoreSnapshot> snapshots;  // newest first
        std::optional<std::int64_t> xpGained;    // none: no summary
    };
    const std::vector<Case> cases = {
        {"no snapshots", {}, std::nullopt},
        {"one snapshot", {snapshot("a", kMonday + 1h, 100)}, std::nullopt},
        {"a snapshot exactly at the week start is the baseline",
         {snapshot("new", kMonday + 1h, 500), snapshot("start", kMonday, 200), snapshot("old", kMonday - 1h, 100)},
         300},
        {"two snapshots both this week", {snapshot("b", kMonday + 2h, 500), snapshot("a", kMonday + 1h, 450)}, 50},
        {"the newest was taken before the week",
         {snapshot("b", kMonday - 1h, 500), snapshot("a", kMonday - 2h, 100)},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other lists are empty and the goal count is 0, so the snapshots alone decide the
        // outcome here.
        const auto summary = WeekInReview::build(now, c.snapshots, {}, {}, {}, 0);
        if (!c.xpGained) {
            EXPECT_EQ(summary, std::nullopt);
            continue;
        }
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary->weekStart, kMonday);
        ASSERT_EQ(summary->xpBySkill.size(), 1u);
        EXPECT_EQ(summary->xpBySkill[0].xpGained, *c.xpGained);
    }
}

TEST(WeekInReview, SumsWhatHappenedFromTheWeekStartOn) {
    // Attack stays at 100 XP, so it must not appear among the skill gains. Zulrah exists only in
    // the newer snapshot, which shows that an activity missing from the baseline still counts as a
    // change.
    const std::vector<HiscoreSnapshot> snapshots = {snapshot("b", kMonday + 1h, 100, 5),
                                                    snapshot("a", kMonday - 1h, 100)};
    // 1000 + 250 gives the expected 1250. The unpriced record adds nothing, and the one dated a
    // second before the week is left out.
    const std::vector<LootRecord> loot = {lootAt(kMonday + 9h, 1000),  // after now still counts
                                          lootAt(kMonday, 250), lootAt(kMonday + 1h, std::nullopt),
                                          lootAt(kMonday - 1s, 99999)};
    // Both deaths in the week are counted although one has no value, so the count is 2 while the
    // lost value is 40000.
    const std::vector<DeathRecord> deaths = {deathAt(kMonday + 2h, std::nullopt), deathAt(kMonday + 1h, 40000),
                                             deathAt(kMonday - 1s, 7)};
    PersonalBestRecord best;
    best.bossSlug = "zulrah";
    best.at = kMonday + 3h;
    // The copy differs from the other record only in its time, so its absence from the result can
    // come only from the week filter.
    PersonalBestRecord lastWeek = best;
    lastWeek.at = kMonday - 1s;
    const auto summary = WeekInReview::build(kMonday + 8h, snapshots, loot, deaths, {lastWeek, best}, 4);
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->xpBySkill.empty());
    ASSERT_EQ(summary->kcChanges.size(), 1u);
    EXPECT_EQ(summary->kcChanges[0].name, "Zulrah");
    EXPECT_EQ(summary->personalBests, std::vector<PersonalBestRecord>{best});
    EXPECT_EQ(summary->lootValueGP, 1250);
    EXPECT_EQ(summary->deathCount, 2);
    EXPECT_EQ(summary->deathValueLostGP, 40000);
    EXPECT_EQ(summary->activeGoalCount, 4);
    EXPECT_TRUE(summary->hasContent());

    // Sums stop at the top of the range instead of wrapping.
    const auto saturated = WeekInReview::build(kMonday + 8h, snapshots,
                                               {lootAt(kMonday, INT64_MAX), lootAt(kMonday, INT64_MAX)}, {}, {}, 0);
    EXPECT_EQ(saturated->lootValueGP, INT64_MAX);
}

TEST(WeekInReview, LostValueAndGoalsAloneAreNoContent) {
    WeekInReviewSummary summary;
    summary.deathValueLostGP = 5000;
    summary.activeGoalCount = 3;
    EXPECT_FALSE(summary.hasContent());
    // Each copy changes a single field of a summary that has no content, which proves that a
    // death, loot value or a personal best is enough by itself.
    auto withDeath = summary;
    withDeath.deathCount = 1;
    EXPECT_TRUE(withDeath.hasContent());
    auto withLoot = summary;
    withLoot.lootValueGP = 1;
    EXPECT_TRUE(withLoot.hasContent());
    auto withBest = summary;
    withBest.personalBests.emplace_back();
    EXPECT_TRUE(withBest.hasContent());
}

}  // namespace
}  // namespace orvane
