/*
 * Checks how mistake events, recorded attempts and drill results combine into one ranked row per
 * mistake kind. Events supply the numerator and sessions the opportunities, kept apart for real
 * fights and drills; one of these two worlds becomes primary and gives the row its rate. Kinds
 * short of opportunities go to a separate gathering list. A trend compares the earlier and the
 * recent half of the latest sessions. The scenario tests go through profileOf, while the
 * opportunity rules, the pooled rate and the ranking order are also called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "features/mistakes/WeaknessProfileBuilder.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

// Sets the gate, the number of opportunities a kind needs before it is ranked. Kinds made by
// wf::kind alone show a gate of 10 in the cases below, so an attempt with 3 opportunities needs
// the lower gate set here.
MistakeKindDef gatedKind(std::string id, std::int64_t gate, MistakeSourceGrade grade = MistakeSourceGrade::synced) {
    MistakeKindDef def = wf::kind(std::move(id), "Late prayer switch", grade);
    def.constants["minOpportunities"] = {static_cast<double>(gate), ""};
    return def;
}

// Each member has a default, so a case can end its braces early; leaving out the slug means no
// encounter scope.
struct ProfileInputs {
    std::vector<MistakeEvent> events{};
    std::vector<AttemptDetail> attempts{};
    std::vector<SimResult> results{};
    std::vector<MistakeKindDef> kinds{};
    std::optional<std::string> slug{};
};

WeaknessProfile profileOf(const ProfileInputs& in) {
    return WeaknessProfileBuilder::build(in.events, in.attempts, in.results, in.kinds, in.slug);
}

// The first list is taken by value and appended to, so a caller can pass in.events and assign the
// result back to it.
template <typename T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(WeaknessProfile, Scenarios) {
    struct Case {
        std::string name;
        ProfileInputs in;
        // A check runs in its own function, so a failing ASSERT leaves that check and the loop
        // goes on to the next case.
        std::function<void(const WeaknessProfile&)> check;
    };
    const std::vector<Case> cases = {
        {"nine real and twelve drill opportunities: drills are primary",
         {joined(wf::events(2, "late-switch", "a1"), wf::events(3, "late-switch", std::nullopt, "r1")),
          {wf::attempt("a1", 0, 9)},
          {wf::result("r1", 0, 12)},
          {wf::kind("late-switch", "Late prayer switch", MistakeSourceGrade::inferred)}},
         [](const WeaknessProfile& p) {
             ASSERT_EQ(p.ranked.size(), 1U);
             const WeaknessRow& row = p.ranked[0];
             // Real fights have 9 opportunities, one short of the gate, so the drills with 12
             // become primary. The grade follows the chosen world: the drill measurement is synced
             // although the kind is inferred, and so no assumption is attached.
             EXPECT_EQ(row.primaryWorld, WeaknessWorld::drill);
             EXPECT_EQ(row.primaryGrade, MistakeSourceGrade::synced);
             EXPECT_EQ(row.inferenceAssumption, std::nullopt);
             EXPECT_EQ(row.drill, (WeaknessMeasurement{WeaknessWorld::drill, 3, 12, 0.25, MistakeSourceGrade::synced}));
             // The world that was not chosen is still measured, with 2 of 9 rounded to 0.2222.
             EXPECT_EQ(row.realFight,
                       (WeaknessMeasurement{WeaknessWorld::realFight, 2, 9, 0.2222, MistakeSourceGrade::inferred}));
             EXPECT_EQ(std::tie(row.numerator, row.denominator, row.rate), std::make_tuple(3, 12, 0.25));
         }},
        {"ten real opportunities: real fights are primary whatever the drills hold",
         {wf::events(1, "late-switch", "a1"),
          {wf::attempt("a1", 0, 10)},
          {wf::result("r1", 0, 50)},
          {wf::kind("late-switch", "Late prayer switch", MistakeSourceGrade::inferred)}},
         [](const WeaknessProfile& p) {
             ASSERT_EQ(p.ranked.size(), 1U);
             // Exactly 10 opportunities pass the gate, and once real fights pass it the 50 from
             // drills do not outweigh them.
             EXPECT_EQ(p.ranked[0].primaryWorld, WeaknessWorld::realFight);
             EXPECT_EQ(p.ranked[0].primaryGrade, MistakeSourceGrade::inferred);
             EXPECT_EQ(p.ranked[0].inferenceAssumption, "assumed");
             EXPECT_EQ(p.ranked[0].rate, 0.1);
             // The part after the @ is the encounter slug, or * when there is no scope.
             EXPECT_EQ(p.ranked[0].id(), "late-switch@*");
         }},
        {"more events than opportunities cap at the opportunities",
         {wf::events(5, "late-switch", "a1"), {wf::attempt("a1", 0, 3)}, {}, {gatedKind("late-switch", 3)}},
         [](const WeaknessProfile& p) {
             ASSERT_EQ(p.ranked.size(), 1U);
             // Five events over three opportunities count as 3, which keeps the rate from going
             // above 1.
             EXPECT_EQ(std::tie(p.ranked[0].numerator, p.ranked[0].rate), std::make_tuple(3, 1.0));
         }},
        {"one of three rounds to four decimals",
         {wf::events(1, "late-switch", "a1"), {wf::attempt("a1", 0, 3)}, {}, {gatedKind("late-switch", 3)}},
         [](const WeaknessProfile& p) {
             ASSERT_EQ(p.ranked.size(), 1U);
             // The stored rate is already rounded, so 1 of 3 can be compared as an exact double.
             EXPECT_EQ(p.ranked[0].rate, 0.3333);
         }},
        {"events without any opportunity rule are still gathering",
         {wf::events(4, "position-error", std::nullopt, "r1"),
          {},
          {wf::result("r1", 0, 20)},
          {wf::kind("position-error", "Out of position")}},
         [](const WeaknessProfile& p) {
             // No rule gives this kind opportunities, so it stands at 0 of 10 whatever its 4
             // events say, but the events keep it listed.
             EXPECT_TRUE(p.ranked.empty());
             EXPECT_EQ(
                 p.insufficientSample,
                 (std::vector<WeaknessInsufficientSample>{{"position-error", "Out of position", 0, 10, std::nullopt}}));
         }},
        {"opportunities without events are still gathering; neither is left out",
         {{}, {wf::attempt("a1", 0, 4)}, {}, {wf::kind("late-switch", "L"), wf::kind("combo-death", "C")}, "inferno"},
         [](const WeaknessProfile& p) {
             // late-switch has 4 of the 10 opportunities and is listed. combo-death has neither
             // events nor opportunities and appears in neither list.
             EXPECT_TRUE(p.ranked.empty());
             EXPECT_EQ(p.insufficientSample,
                       (std::vector<WeaknessInsufficientSample>{{"late-switch", "L", 4, 10, "inferno"}}));
             EXPECT_EQ(p.insufficientSample[0].id(), "late-switch@inferno");
         }},
        {"a scope drops other encounters' attempt events and keeps drill events",
         {joined(joined(wf::events(4, "late-switch", "here"), wf::events(6, "late-switch", "there")),
                 wf::events(2, "late-switch", std::nullopt, "r1")),
          {wf::attempt("here", 0, 10), wf::attempt("there", 1, 10, "colosseum")},
          {wf::result("r1", 0, 5)},
          {wf::kind("late-switch")},
          "inferno"},
         [](const WeaknessProfile& p) {
             // The colosseum attempt drops out with its 6 events and 10 opportunities, leaving 4
             // of 10. The drill's 2 events stay although a slug is set.
             ASSERT_EQ(p.ranked.size(), 1U);
             EXPECT_EQ(p.ranked[0].realFight->numerator, 4);
             EXPECT_EQ(p.ranked[0].realFight->denominator, 10);
             EXPECT_EQ(p.ranked[0].drill->numerator, 2);
             EXPECT_EQ(p.ranked[0].id(), "late-switch@inferno");
         }},
        {"an event naming neither an attempt nor a result counts nowhere",
         {wf::events(3, "late-switch", std::nullopt), {wf::attempt("a1", 0, 10)}, {}, {wf::kind("late-switch")}},
         [](const WeaknessProfile& p) {
             // An event is placed in a world by its attempt or its result. These have neither, so
             // the 10 opportunities stand with a numerator of 0, and the kind is ranked all the
             // same.
             ASSERT_EQ(p.ranked.size(), 1U);
             EXPECT_EQ(p.ranked[0].numerator, 0);
         }},
        {"the first kind of an id wins",
         {{}, {wf::attempt("a1", 0, 10)}, {}, {wf::kind("late-switch", "First"), wf::kind("late-switch", "Second")}},
         [](const WeaknessProfile& p) {
             // A later definition with the same id neither replaces the first nor adds a second
             // row.
             ASSERT_EQ(p.ranked.size(), 1U);
             EXPECT_EQ(p.ranked[0].kindName, "First");
         }},
        {"no kinds: empty profile with the slug",
         {{}, {wf::attempt("a1", 0, 10)}, {}, {}, "inferno"},
         [](const WeaknessProfile& p) {
             EXPECT_EQ(p, (WeaknessProfile{"inferno", {}, {}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(profileOf(c.in));
    }
}

TEST(WeaknessProfile, RealOpportunitiesPerKind) {
    AttemptDetail detail = wf::attempt("a1", 0, 0);
    const auto impact = [](std::string source, bool correct, std::optional<std::string> expected) {
        AttemptPrayerImpact i;
        i.source = std::move(source);
        i.correct = correct;
        i.expectedPrayer = std::move(expected);
        return i;
    };
    // Two wrong hits by jad, one of them without an expected prayer, and one correct hit by mager,
    // so that rules counting hits, prayers or attackers come to different numbers.
    detail.prayerImpacts = {impact("jad", false, "magic"), impact("jad", false, std::nullopt),
                            impact("mager", true, "magic")};
    // Default-made entries are enough: what matters is that there are 4 splits and 2 supplies.
    detail.splits.resize(4);
    detail.supplies.resize(2);
    detail.attempt.outcome = AttemptOutcome::death;
    // wrong-priority counts all 3 hits while there are two attackers. transition-miss gives 6, the
    // 4 splits plus the 2 attackers, in line with the wave starts and deaths its detector uses.
    // The outcome is a death, which gives combo-death its single opportunity, and position-error
    // has no rule and gets 0.
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"late-switch", 1},        {"wrong-priority", 3}, {"transition-miss", 6},
        {"ate-through-switch", 2}, {"panic-eating", 2},   {"brew-discipline", 2},
        {"died-with-supplies", 1}, {"combo-death", 1},    {"position-error", 0},
    };
    for (const auto& [kindID, expected] : cases) {
        EXPECT_EQ(WeaknessProfileBuilder::realOpportunities(kindID, detail), expected) << kindID;
    }
    detail.prayerImpacts.pop_back();  // one source left
    detail.attempt.outcome = AttemptOutcome::completed;
    // With jad alone there is no second attacker to put first, so the two remaining hits give no
    // opportunities.
    EXPECT_EQ(WeaknessProfileBuilder::realOpportunities("wrong-priority", detail), 0);
    EXPECT_EQ(WeaknessProfileBuilder::realOpportunities("combo-death", detail), 0);
}

// Sessions of 2 late-switch chances each: the recent half is late once per
// session, the earlier half never, and `oldest` extra sessions before them are
// late twice, so a trend that kept them would show it.
ProfileInputs trendSessions(int count, int oldest = 0) {
    ProfileInputs in;
    in.kinds = {wf::kind("late-switch")};
    // A trend looks at no more than the latest 10 sessions.
    const int kept = std::min(count, 10);
    for (int i = 0; i < count; ++i) {
        // Starting at 100 gives ids of equal width, so their text order matches the session order.
        const std::string id = "a" + std::to_string(100 + i);
        in.attempts.push_back(wf::attempt(id, i, 2));
        // Place within the kept sessions, negative for those before them. With 12 sessions, i = 0
        // gives -2 and i = 7 gives 5, the first of the recent half.
        const int position = i - (count - kept);
        if (i < oldest) {
            in.events = joined(in.events, wf::events(2, "late-switch", id));
        } else if (position >= kept / 2) {
            in.events = joined(in.events, wf::events(1, "late-switch", id));
        }
    }
    // A session without chances is skipped before counting.
    in.attempts.push_back(wf::attempt("empty", count / 2, 0));
    return in;
}

TEST(WeaknessProfile, TrendHalves) {
    struct Case {
        int sessions;
        int oldest;
        std::optional<WeaknessTrend> expected;
    };
    // Five sessions are too few for a trend, yet their 10 opportunities pass the gate, so a row
    // exists; counting the empty session would make them 6 and give a trend. Seven split into 3
    // earlier and 4 recent sessions, 0 of 6 against 4 of 8. Of 12 sessions the latest 10 are used,
    // 0 of 10 against 5 of 10.
    const std::vector<Case> cases = {
        {5, 0, std::nullopt},
        {6, 0, WeaknessTrend{WeaknessTrendDirection::worsening, 0.0, 0.5, 0.5, 6, WeaknessWorld::realFight}},
        {7, 0, WeaknessTrend{WeaknessTrendDirection::worsening, 0.0, 0.5, 0.5, 7, WeaknessWorld::realFight}},
        {12, 2, WeaknessTrend{WeaknessTrendDirection::worsening, 0.0, 0.5, 0.5, 10, WeaknessWorld::realFight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sessions);
        const auto profile = profileOf(trendSessions(c.sessions, c.oldest));
        ASSERT_EQ(profile.ranked.size(), 1U);
        EXPECT_EQ(profile.ranked[0].trend, c.expected);
    }
}

TEST(WeaknessProfile, TrendDeadBand) {
    // Drill halves of 10,000 switches each, so rates land on four decimals.
    const auto profileWithRecent = [](int recentLate) {
        ProfileInputs in;
        in.kinds = {wf::kind("late-switch")};
        // Each half sums to 4000 + 3000 + 3000 = 10,000. The late events sit on r0 and r3, whose
        // 4000 switches are more than the 1501 events used at most, so capping does not interfere.
        const std::vector<std::int64_t> switches = {4000, 3000, 3000, 4000, 3000, 3000};
        for (std::size_t i = 0; i < switches.size(); ++i) {
            in.results.push_back(wf::result("r" + std::to_string(i), static_cast<int>(i), switches[i]));
        }
        in.events = joined(wf::events(1000, "late-switch", std::nullopt, "r0"),
                           wf::events(recentLate, "late-switch", std::nullopt, "r3"));
        return profileOf(in);
    };
    // The earlier half is at 0.1. Recent rates of 0.15 and 0.05 differ from it by 0.05 and are
    // still flat, while 0.1501 and 0.0499 lie just outside, so the edges of the band belong to
    // flat.
    const std::vector<std::pair<int, WeaknessTrendDirection>> cases = {
        {1500, WeaknessTrendDirection::flat},
        {1501, WeaknessTrendDirection::worsening},
        {499, WeaknessTrendDirection::improving},
        {500, WeaknessTrendDirection::flat},
    };
    for (const auto& [recent, direction] : cases) {
        const auto profile = profileWithRecent(recent);
        ASSERT_EQ(profile.ranked.size(), 1U);
        ASSERT_TRUE(profile.ranked[0].trend);
        EXPECT_EQ(profile.ranked[0].trend->direction, direction) << recent;
        // No attempts are given, so drills are the primary world and the trend is measured on
        // them.
        EXPECT_EQ(profile.ranked[0].trend->world, WeaknessWorld::drill);
    }
}

TEST(WeaknessProfile, RankingPutsWorseningFirst) {
    // worse-low must lead with the lowest rate, 0.2, because a worsening trend outranks the rate.
    // The rest go by rate, 0.9 and 0.5, then the two at 0.3 by id; among them a flat, improving or
    // missing trend makes no difference.
    std::vector<WeaknessRow> rows = {wf::row("flat-high", 9, 10, WeaknessTrendDirection::flat),
                                     wf::row("no-trend", 5, 10), wf::row("b-equal", 3, 10),
                                     wf::row("a-equal", 3, 10, WeaknessTrendDirection::improving),
                                     wf::row("worse-low", 2, 10, WeaknessTrendDirection::worsening)};
    // b-equal starts ahead of a-equal, and a stable sort would keep it there if rankBefore treated
    // them as equal, so the result shows that the id decides.
    std::stable_sort(rows.begin(), rows.end(), WeaknessProfileBuilder::rankBefore);
    std::vector<std::string> order;
    for (const WeaknessRow& row : rows) {
        order.push_back(row.kindID);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"worse-low", "flat-high", "no-trend", "a-equal", "b-equal"}));
}

TEST(WeaknessProfile, PooledRate) {
    EXPECT_EQ(WeaknessProfileBuilder::pooledRate({}), std::nullopt);
    // With no opportunities in total there is no rate, even if an event was counted, so nothing is
    // divided by zero.
    EXPECT_EQ(WeaknessProfileBuilder::pooledRate({{1, 0}, {0, 0}}), std::nullopt);
    // Each pair is capped before the sums are made: 5 of 2 counts as 2, and 2 of 3 gives 0.6667.
    // Capping after summing would turn 5 of 3 into a rate of 1.
    EXPECT_EQ(WeaknessProfileBuilder::pooledRate({{5, 2}, {0, 1}}), 0.6667);
}

}  // namespace
}  // namespace orvane
