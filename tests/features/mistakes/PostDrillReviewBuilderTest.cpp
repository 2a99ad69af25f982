/*
 * Checks the text that PostDrillReviewBuilder makes from one drill result, a list of mistake
 * events, the kind definitions and a profile. The helpers make a result with id r1 whose metrics
 * hold a chosen number of switch latencies, and a profile with one worsening row. Events must
 * carry r1 as their result id to count. The tests follow the output from grouping and ordering by
 * kind, through the noun and the optional parts of a sentence, to the headline.
 */
#include <gtest/gtest.h>

#include "features/mistakes/PostDrillReviewBuilder.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

// The metrics stay a raw string so that a case can also hand in text that does not decode.
SimResult reviewedDrill(std::string metricsJSON) {
    return SimResult("r1", "p1", "single-jad", "graded", 1, 60'000, 0.5, std::move(metricsJSON), wf::kBase);
}

// The number of latencies becomes the switch count, so nine entries read as "over 9 switches"; the
// value 900 and the three zeros do not show in the expected text.
std::string reviewLatencies(std::size_t count) {
    return SimResultMetrics::make(std::vector<std::int64_t>(count, 900), 0, 0, 0).encodeJSONString();
}

// Two entries share one id and the first one's name is expected later, so a lookup that let the
// last entry win would show up as "Shadowed name".
const std::vector<MistakeKindDef> kReviewKinds = {wf::kind("late-switch", "Late prayer switch"),
                                                  wf::kind("late-switch", "Shadowed name")};

// The world is the one thing that varies: a worsening row is worded for drills and left out for
// real fights.
WeaknessProfile reviewProfile(WeaknessWorld world) {
    return {std::nullopt, {wf::row("late-switch", 1, 10, WeaknessTrendDirection::worsening, world)}, {}};
}

// None of the three events belongs to r1: two name an attempt and no result, one names r2. With
// all of them left out there are no lines, and the headline reports a clean run.
TEST(PostDrillReview, CleanRunIgnoresOtherResults) {
    std::vector<MistakeEvent> events = wf::events(2, "late-switch", "attempt", std::nullopt);
    events.push_back(wf::event("late-switch", std::nullopt, "r2"));
    const auto summary = PostDrillReviewBuilder::build(reviewedDrill(reviewLatencies(3)), events, kReviewKinds,
                                                       WeaknessProfile::empty(), "Single Jad");
    EXPECT_EQ(summary,
              (PostDrillReviewSummary{"Single Jad", {}, "No tracked mistakes this session \u2014 clean run."}));
    EXPECT_TRUE(summary.isClean());
}

TEST(PostDrillReview, Sentences) {
    struct Case {
        std::string name;
        std::string kindID;
        int count;
        std::string metrics;
        WeaknessProfile profile;
        // The recorded switch count for late-switch, or nullopt for undecodable metrics or another
        // kind. Zero is a value of its own: the metrics decoded and held no switches.
        std::optional<std::int64_t> opportunities;
        std::string sentence;
    };
    // The "over N switches" part is dropped when N is smaller than the number of late ones. Three
    // late against 2 recorded still reports 2 opportunities, but the sentence ends after "3 late
    // switches".
    const std::vector<Case> cases = {
        {"late switches over the recorded switches", "late-switch", 2, reviewLatencies(9), WeaknessProfile::empty(), 9,
         "this session: 2 late switches over 9 switches"},
        {"with the drill trend", "late-switch", 2, reviewLatencies(9), reviewProfile(WeaknessWorld::drill), 9,
         "this session: 2 late switches over 9 switches \u2014 your late prayer switch rate trend: worsening"},
        {"a real-fight trend says nothing", "late-switch", 1, reviewLatencies(9),
         reviewProfile(WeaknessWorld::realFight), 9, "this session: 1 late switch over 9 switches"},
        {"undecodable metrics", "late-switch", 1, "not json", WeaknessProfile::empty(), std::nullopt,
         "this session: 1 late switch"},
        {"fewer switches than late ones", "late-switch", 3, reviewLatencies(2), WeaknessProfile::empty(), 2,
         "this session: 3 late switches"},
        {"no switches", "late-switch", 1, reviewLatencies(0), WeaknessProfile::empty(), 0,
         "this session: 1 late switch"},
        {"melee-range hit", "position-error", 1, reviewLatencies(9), WeaknessProfile::empty(), std::nullopt,
         "this session: 1 melee-range hit"},
        {"any other kind", "panic-eating", 4, reviewLatencies(9), WeaknessProfile::empty(), std::nullopt,
         "this session: 4 mistakes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto summary = PostDrillReviewBuilder::build(
            reviewedDrill(c.metrics), wf::events(c.count, c.kindID, std::nullopt, "r1"), kReviewKinds, c.profile, "T");
        // Fatal on purpose of the indexing below: lines[0] must exist before it is read.
        ASSERT_EQ(summary.lines.size(), 1U);
        EXPECT_EQ(summary.lines[0].sessionOpportunities, c.opportunities);
        EXPECT_EQ(summary.lines[0].sentence, c.sentence);
        EXPECT_EQ(summary.headline, "This session worked on 1 weakness.");
    }
}

TEST(PostDrillReview, LinesByCountThenKindID) {
    std::vector<MistakeEvent> events = wf::events(2, "zeta-miss", std::nullopt, "r1");
    for (const auto& e : wf::events(5, "late-switch", std::nullopt, "r1")) {
        // Inserting at index 1 puts the five late switches between the two zeta events, so
        // grouping has to work across events that are not adjacent.
        events.insert(events.begin() + 1, e);
    }
    for (const auto& e : wf::events(2, "alpha-miss", std::nullopt, "r1")) {
        events.push_back(e);
    }
    const WeaknessProfile profile{
        std::nullopt, {wf::row("alpha-miss", 1, 10, WeaknessTrendDirection::flat, WeaknessWorld::drill)}, {}};
    const auto summary =
        PostDrillReviewBuilder::build(reviewedDrill(reviewLatencies(9)), events, kReviewKinds, profile, "T");
    ASSERT_EQ(summary.lines.size(), 3U);
    // The counts are 5, 2 and 2. The largest goes first and the id settles the tie, so alpha-miss
    // precedes zeta-miss although its events were added last.
    EXPECT_EQ(summary.lines[0].kindID, "late-switch");
    EXPECT_EQ(summary.lines[0].kindName, "Late prayer switch");
    // alpha-miss has no entry in the kinds, so its name is made from the id, and the sentence uses
    // that name in lower case.
    EXPECT_EQ(summary.lines[1],
              (PostDrillReviewLine{"alpha-miss", "Alpha miss", 2, std::nullopt, WeaknessTrendDirection::flat,
                                   "this session: 2 mistakes \u2014 your alpha miss rate trend: "
                                   "holding steady"}));
    EXPECT_EQ(summary.lines[2].kindID, "zeta-miss");
    EXPECT_EQ(summary.headline, "This session worked on 3 weaknesses.");
}

// One takes the singular and zero the plural; an id with no noun of its own falls back to
// "mistake".
TEST(PostDrillReview, Nouns) {
    EXPECT_EQ(PostDrillReviewBuilder::eventNoun("late-switch", 0), "late switches");
    EXPECT_EQ(PostDrillReviewBuilder::eventNoun("position-error", 2), "melee-range hits");
    EXPECT_EQ(PostDrillReviewBuilder::eventNoun("other", 1), "mistake");
}

}  // namespace
}  // namespace orvane
