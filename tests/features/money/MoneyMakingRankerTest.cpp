/*
 * Checks which money-making methods are kept, in what order they are ranked, and what each ranked
 * entry carries with it. A table of cases runs through one helper that reduces the ranking to
 * slugs, so filters, styles, sort modes and tie-breaks can be compared as short lists. Those
 * methods set no requirements, which keeps eligibility out of the table; a separate test brings in
 * skill levels and personal summaries. The last test covers the list of categories.
 */
#include <gtest/gtest.h>

// GCC 12 at -O2 takes the std::optional inside the cases' filters, copied out
// of the initializer list, for maybe-uninitialized; every case sets or empties it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "features/money/MoneyMakingRanker.h"

namespace orvane {
namespace {

// Passed to each rank and categories call here, so the expected orders by name are tied to one
// locale.
const std::optional<std::string> kEnglish = std::string("en_US");

// The slug doubles as the name, so a case that sorts by name can be read from its slugs. The
// bounds are gold per hour, low first.
GameMoneyMethod moneyMethod(std::string slug, std::int64_t low, std::int64_t high,
                            MoneyMethodIntensity intensity = MoneyMethodIntensity::low, bool ironmanOk = true,
                            std::string category = "Skilling") {
    GameMoneyMethod method;
    // The name must be copied before the next line moves the slug away, or it could end up empty.
    method.name = slug;
    method.slug = std::move(slug);
    method.gpHrLow = low;
    method.gpHrHigh = high;
    method.intensity = intensity;
    method.ironmanOk = ironmanOk;
    method.category = std::move(category);
    return method;
}

// The session count matters as much as the median, since too few sessions leave the median out of
// the score.
MoneyMethodPersonalSummary medianOf(std::int64_t median, std::int64_t sessions) {
    MoneyMethodPersonalSummary summary;
    summary.medianGPPerHour = median;
    summary.sessionCount = sessions;
    return summary;
}

struct RankCase {
    const char* name;
    std::vector<GameMoneyMethod> methods;
    RecommendationStyle style = RecommendationStyle::efficient;
    // Left at its defaults, this applies no filter, and the cases that do so show the order of the
    // guide.
    MoneyMethodFilters filters;
    bool ironmanProfile = false;
    // Keyed by method slug; a method without an entry is scored from its band alone.
    std::map<std::string, MoneyMethodPersonalSummary> summaries;
    std::vector<std::string> expected;
};

// Only the slugs are kept, so a failed case prints a readable order instead of whole methods.
std::vector<std::string> rankedSlugs(const RankCase& c, const std::optional<MoneyMakingRanker::SkillLevels>& levels) {
    std::vector<std::string> slugs;
    for (const auto& entry : MoneyMakingRanker::rank(c.methods, levels, {}, {}, c.style, c.filters, c.ironmanProfile,
                                                     c.summaries, kEnglish)) {
        slugs.push_back(entry.method.slug);
    }
    return slugs;
}

TEST(MoneyMakingRanker, FiltersAndOrdersByTheRules) {
    using I = MoneyMethodIntensity;
    // Its top of 50 beats the 10 of the other method, so it would lead any list by profit. When it
    // is absent, the ironman rule removed it and not the sort.
    const auto mainOnly = moneyMethod("ge-flip", 1, 50, I::low, false);
    const auto safe = moneyMethod("safe", 1, 10, I::low, true);
    // Sorts by a personal score and filters nothing. Without enough sessions that score is the
    // midpoint of the band, so 1000 to 3000 scores 2000 and 1200 to 1400 scores 1300.
    const MoneyMethodFilters bestForYou{std::nullopt, std::nullopt, false, MoneyMethodSortMode::bestForYou};
    // Inputs are often listed against the expected order, so that a sort which does nothing fails.
    // The guide puts 100 to 900 above 500 to 800, although the midpoints, 500 and 650, would say
    // the opposite. With the personal score, a median of 500 over three sessions pulls 2000 below
    // 1300, while two sessions leave it alone. Equal scores fall back to the higher top, as with 0
    // to 400 over 200 to 200, and then to the name.
    const std::vector<RankCase> cases = {
        {"ironman profile", {mainOnly, safe}, RecommendationStyle::efficient, {}, true, {}, {"safe"}},
        {"ironman style", {mainOnly, safe}, RecommendationStyle::ironman, {}, false, {}, {"safe"}},
        {"ironman filter",
         {mainOnly, safe},
         RecommendationStyle::efficient,
         {std::nullopt, std::nullopt, true, MoneyMethodSortMode::guide},
         false,
         {},
         {"safe"}},
        {"main sees all", {safe, mainOnly}, RecommendationStyle::efficient, {}, false, {}, {"ge-flip", "safe"}},
        {"intensity filter",
         {moneyMethod("a", 1, 2, I::afk), moneyMethod("h", 1, 3, I::high)},
         RecommendationStyle::efficient,
         {I::afk, std::nullopt, false, MoneyMethodSortMode::guide},
         false,
         {},
         {"a"}},
        {"category ignores case",
         {moneyMethod("c", 1, 2, I::low, true, "Combat"), moneyMethod("s", 1, 3)},
         RecommendationStyle::efficient,
         {std::nullopt, std::string("combat"), false, MoneyMethodSortMode::guide},
         false,
         {},
         {"c"}},
        {"empty category keeps the uncategorised",
         {moneyMethod("e", 1, 2, I::low, true, ""), moneyMethod("s", 1, 3)},
         RecommendationStyle::efficient,
         {std::nullopt, std::string(), false, MoneyMethodSortMode::guide},
         false,
         {},
         {"e"}},
        {"guide ranks by the top of the band",
         {moneyMethod("mid", 500, 800), moneyMethod("wide", 100, 900)},
         RecommendationStyle::efficient,
         {},
         false,
         {},
         {"wide", "mid"}},
        {"relaxed puts attention first",
         {moneyMethod("busy", 5000, 9000, I::high), moneyMethod("afk", 10, 20, I::afk)},
         RecommendationStyle::relaxed,
         {},
         false,
         {},
         {"afk", "busy"}},
        {"low attention keeps catalogue order at equal tops",
         {moneyMethod("beta", 1, 5), moneyMethod("Alpha", 1, 5)},
         RecommendationStyle::lowAttention,
         {},
         false,
         {},
         {"beta", "Alpha"}},
        {"three sessions pull the score down",
         {moneyMethod("blended", 1000, 3000), moneyMethod("steady", 1200, 1400)},
         RecommendationStyle::efficient,
         bestForYou,
         false,
         {{"blended", medianOf(500, 3)}},
         {"steady", "blended"}},
        {"two sessions leave the midpoint",
         {moneyMethod("steady", 1200, 1400), moneyMethod("blended", 1000, 3000)},
         RecommendationStyle::efficient,
         bestForYou,
         false,
         {{"blended", medianOf(500, 2)}},
         {"blended", "steady"}},
        {"equal scores and tops sort by name",
         {moneyMethod("beta", 100, 300), moneyMethod("Alpha", 100, 300)},
         RecommendationStyle::efficient,
         bestForYou,
         false,
         {},
         {"Alpha", "beta"}},
        {"equal scores, higher top first",
         {moneyMethod("narrow", 200, 200), moneyMethod("wide", 0, 400)},
         RecommendationStyle::profitable,
         bestForYou,
         false,
         {},
         {"wide", "narrow"}},
        {"names differing in case keep catalogue order",
         {moneyMethod("alpha", 1, 5), moneyMethod("ALPHA", 1, 5)},
         RecommendationStyle::efficient,
         {},
         false,
         {},
         {"alpha", "ALPHA"}},
        {"everything filtered out", {mainOnly}, RecommendationStyle::ironman, {}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty set of levels is still a known set, unlike an optional without a value.
        EXPECT_EQ(rankedSlugs(c, MoneyMakingRanker::SkillLevels{}), c.expected);
    }
}

TEST(MoneyMakingRanker, EligibleMethodsComeFirstAndCarryTheirSummary) {
    auto missing = moneyMethod("missing", 1, 9000);
    // The level is known and too low, 70 against 90, so the entry can name the gap.
    missing.requirements.skills = {{"Ranged", 90}};
    auto unknown = moneyMethod("unknown", 1, 8000);
    // Slayer is not among the levels below, so this one can be neither met nor missed. It comes
    // out as unknown, with no missing requirements listed.
    unknown.requirements.skills = {{"Slayer", 50}};
    const auto eligible = moneyMethod("eligible", 1, 2);
    const MoneyMakingRanker::SkillLevels levels{{"Ranged", 70}};
    const std::map<std::string, MoneyMethodPersonalSummary> summaries{{"unknown", medianOf(7, 1)}};

    // The eligible method is passed last and tops out at 2, yet must come first: eligibility
    // outweighs profit. The other two follow, with 9000 ahead of 8000.
    const auto ranked = MoneyMakingRanker::rank({unknown, missing, eligible}, levels, {}, {},
                                                RecommendationStyle::efficient, {}, false, summaries, kEnglish);
    ASSERT_EQ(ranked.size(), 3U);
    EXPECT_EQ(ranked[0].method.slug, "eligible");
    EXPECT_TRUE(ranked[0].isEligible());
    EXPECT_EQ(ranked[1].method.slug, "missing");
    EXPECT_EQ(ranked[1].missingRequirements(), std::vector<std::string>{"Ranged 90 (have 70)"});
    EXPECT_EQ(ranked[2].method.slug, "unknown");
    EXPECT_EQ(ranked[2].eligibility, EligibilityState::unknown());
    EXPECT_TRUE(ranked[2].missingRequirements().empty());
    // One session is too few to move a score, but the summary is attached all the same. A method
    // without one gets an empty optional, not a zeroed summary.
    EXPECT_EQ(ranked[2].personalSummary, summaries.at("unknown"));
    EXPECT_FALSE(ranked[0].personalSummary.has_value());
}

TEST(MoneyMakingRanker, CategoriesKeepEachSpellingSortedIgnoringCase) {
    // Skilling appears twice and is listed once, while combat and Combat count as two categories
    // because duplicates are matched by exact spelling.
    const auto categories =
        MoneyMakingRanker::categories({moneyMethod("a", 1, 2, MoneyMethodIntensity::low, true, "Skilling"),
                                       moneyMethod("b", 1, 2, MoneyMethodIntensity::low, true, "combat"),
                                       moneyMethod("c", 1, 2, MoneyMethodIntensity::low, true, "Combat"),
                                       moneyMethod("d", 1, 2, MoneyMethodIntensity::low, true, "Skilling")},
                                      kEnglish);
    ASSERT_EQ(categories.size(), 3U);
    // The two spellings are equal when case is ignored, so either may come first. Comparing them
    // as a set accepts both orders.
    EXPECT_EQ((std::set<std::string>{categories[0], categories[1]}), (std::set<std::string>{"combat", "Combat"}));
    EXPECT_EQ(categories[2], "Skilling");
}

}  // namespace
}  // namespace orvane
