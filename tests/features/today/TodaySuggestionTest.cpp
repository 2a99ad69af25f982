/*
 * Checks how Today picks one suggestion from a list of rules, and how that list is read from JSON.
 * Engine tests build rules and combat attempts in memory; a short string of letters describes the
 * outcomes, oldest first. The engine drops rules whose conditions fail and takes the first
 * remaining one by priority and id. Catalog tests cover strict decoding, then run the bundled
 * rules through the engine, so a change to the shipped data can fail here without any change to
 * the code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "events/EncounterCatalog.h"
#include "features/shell/RootDestination.h"
#include "features/today/TodaySuggestionCatalog.h"
#include "features/today/TodaySuggestionEngine.h"
#include "foundation/Json.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// An arbitrary base time: the engine receives no clock, so only the order of the attempts matters.
const Instant kStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};

// Sets only the fields that decoding requires. With no conditions such a rule matches any context,
// so tests add just the condition they examine.
TodaySuggestionRule rule(std::string id, std::int64_t priority) {
    TodaySuggestionRule r;
    r.id = std::move(id);
    r.priority = priority;
    r.title = "Title " + r.id;
    r.because = "Because " + r.id;
    return r;
}

// Attempts one minute apart, in the order of the outcome letters:
// c completed, d death, a abandoned, p in progress.
std::vector<CombatAttempt> attempts(std::string_view outcomes, std::string encounter = "inferno") {
    std::vector<CombatAttempt> list;
    // The counter advances once per letter and not per space, so grouping leaves no gap in time.
    // It also forms the id together with the encounter, which keeps the ids of two encounters
    // apart although their start times coincide.
    int minute = 0;
    for (const char letter : outcomes) {
        if (letter == ' ') {
            continue;  // spaces only group the letters
        }
        CombatAttempt attempt;
        attempt.id = encounter + std::to_string(minute);
        attempt.encounterSlug = encounter;
        attempt.startedAt = kStart + std::chrono::minutes(minute++);
        // Any letter other than c, d or a becomes an attempt in progress, so a typing mistake in a
        // case would silently drop out of the counts.
        attempt.outcome = letter == 'c'   ? AttemptOutcome::completed
                          : letter == 'd' ? AttemptOutcome::death
                          : letter == 'a' ? AttemptOutcome::abandoned
                                          : AttemptOutcome::inProgress;
        list.push_back(attempt);
    }
    return list;
}

TodaySuggestionContext context(std::vector<CombatAttempt> attempts, bool hasGear = false) {
    TodaySuggestionContext c;
    c.attempts = std::move(attempts);
    c.hasGearSnapshot = hasGear;
    return c;
}

// The ratio is the recent death rate divided by the baseline death rate, and the rule matches when
// it is at most the given maximum.
TodaySuggestionRule deathRateRule(double maximumRatio, std::int64_t baseline = 5, std::int64_t recent = 5) {
    auto r = rule("deaths", 1);
    r.baselineWindowSize = baseline;
    r.recentWindowSize = recent;
    r.maximumRecentDeathRateRatio = maximumRatio;
    return r;
}

TEST(TodaySuggestionEngine, PriorityThenIdDecideTheOrder) {
    // The lowest priority number wins although it is listed last, and zeta stands before alpha so
    // that list order cannot settle the tie below.
    const std::vector<TodaySuggestionRule> rules = {rule("zeta", 10), rule("alpha", 10), rule("early", 5)};
    EXPECT_EQ(TodaySuggestionEngine::suggestion(rules, {})->id, "early");
    EXPECT_EQ(TodaySuggestionEngine::suggestion({rule("zeta", 10), rule("alpha", 10)}, {})->id, "alpha");
    // Ordinal, not locale order: upper case sorts before lower case.
    EXPECT_EQ(TodaySuggestionEngine::suggestion({rule("b", 1), rule("Z", 1)}, {})->id, "Z");
    EXPECT_EQ(TodaySuggestionEngine::suggestion({}, {}), std::nullopt);
}

TEST(TodaySuggestionEngine, CountsAndCompletionRateOverFinishedAttempts) {
    struct Case {
        const char* name;
        std::string outcomes;
        std::optional<std::int64_t> minimum;
        std::optional<double> maximumRate;
        bool matches;
    };
    // Both limits are inclusive. For "aaac" the count is 4 and the rate 1 / 4 = 0.25, so both
    // conditions just pass, while "aacc" gives 0.5 and exceeds 0.49. Without attempts the rate
    // counts as 0 and is not a division by zero.
    const std::vector<Case> cases = {
        {"no conditions", "", std::nullopt, std::nullopt, true},
        {"no attempts: rate 0 passes a maximum of 0", "", std::nullopt, 0.0, true},
        {"no attempts fail a minimum of 1", "", 1, std::nullopt, false},
        {"in-progress attempts are never considered", "ppp", 1, std::nullopt, false},
        {"abandoned attempts count but are not completed", "aaac", 4, 0.25, true},
        {"a rate above the maximum", "aacc", std::nullopt, 0.49, false},
        {"a rate equal to the maximum passes", "ddddc", 5, 0.2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = rule("r", 1);
        r.minimumAttempts = c.minimum;
        r.maximumCompletionRate = c.maximumRate;
        EXPECT_EQ(TodaySuggestionEngine::matches(r, context(attempts(c.outcomes))), c.matches);
    }
    // An encounter slug narrows the attempts.
    auto inferno = rule("inferno", 1);
    inferno.encounterSlug = "inferno";
    // The mixed list holds three finished attempts but only one in the inferno, so the minimum of
    // 2 fails only if the other encounter is left out.
    inferno.minimumAttempts = 2;
    auto mixed = attempts("c", "inferno");
    const auto colosseum = attempts("cc", "fortis-colosseum");
    mixed.insert(mixed.end(), colosseum.begin(), colosseum.end());
    EXPECT_FALSE(TodaySuggestionEngine::matches(inferno, context(mixed)));
}

TEST(TodaySuggestionEngine, GearConditionAppliesOnlyWhenTrue) {
    auto needsNoGear = rule("gear", 1);
    needsNoGear.requiresMissingGearSnapshot = true;
    EXPECT_TRUE(TodaySuggestionEngine::matches(needsNoGear, context({}, false)));
    EXPECT_FALSE(TodaySuggestionEngine::matches(needsNoGear, context({}, true)));
    // An explicit false acts like an absent condition; it does not demand that a gear snapshot
    // exists.
    needsNoGear.requiresMissingGearSnapshot = false;
    EXPECT_TRUE(TodaySuggestionEngine::matches(needsNoGear, context({}, true)));
}

TEST(TodaySuggestionEngine, DeathRateComparesTheTwoNewestWindows) {
    struct Case {
        const char* name;
        std::string outcomes;  // oldest first
        TodaySuggestionRule rule;
        bool matches;
    };
    // Attempts in progress are removed first. The newest r attempts then form the recent window
    // and the b before them the baseline, so b + r finished attempts are needed. "ddccc dcccc"
    // gives 0.4 and then 0.2, a ratio of 0.5. A baseline without deaths has no ratio and never
    // matches, however high the maximum. Two windows of INT64_MAX must not wrap when added, which
    // could make ten attempts look sufficient.
    const std::vector<Case> cases = {
        {"nine attempts for b = r = 5", "dddddcccc", deathRateRule(10), false},
        {"ten attempts are evaluated", "ddddd ccccc", deathRateRule(0), true},
        {"2/5 then 1/5 is 0.5: matches 0.5", "ddccc dcccc", deathRateRule(0.5), true},
        {"2/5 then 1/5 is 0.5: not 0.49", "ddccc dcccc", deathRateRule(0.49), false},
        {"a baseline without deaths fails", "ccccc ccccc", deathRateRule(10), false},
        {"older attempts play no part", "ddddd ccccc dcccc", deathRateRule(0), false},
        {"in-progress attempts are skipped", "ddccc ppp dcccc", deathRateRule(0.5), true},
        {"a window of 0", "ddccc dcccc", deathRateRule(10, 0, 5), false},
        {"a negative window", "ddccc dcccc", deathRateRule(10, 5, -1), false},
        {"huge windows do not overflow", "ddccc dcccc", deathRateRule(10, INT64_MAX, INT64_MAX), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TodaySuggestionEngine::matches(c.rule, context(attempts(c.outcomes))), c.matches);
    }
    auto missingWindow = deathRateRule(10);
    // A ratio limit without both window sizes cannot be evaluated, so the rule fails even though
    // eleven attempts would fill two windows of five.
    missingWindow.recentWindowSize.reset();
    EXPECT_FALSE(TodaySuggestionEngine::matches(missingWindow, context(attempts("ddddddddddd"))));
}

TEST(TodaySuggestionEngine, AttemptsAreOrderedByStartBeforeTheWindows) {
    // Given newest first, as the store lists them: the recent window is still the newest five.
    std::vector<CombatAttempt> newestFirst;
    // Inserting at the front reverses the list. Windows cut in list order would compare 0.4 with a
    // baseline of 0.2, a ratio of 2, and the first check below would fail.
    for (const auto& attempt : attempts("ddccc dcccc")) {
        newestFirst.insert(newestFirst.begin(), attempt);
    }
    EXPECT_TRUE(TodaySuggestionEngine::matches(deathRateRule(0.5), context(newestFirst)));
    EXPECT_FALSE(TodaySuggestionEngine::matches(deathRateRule(0.49), context(newestFirst)));
}

TEST(TodaySuggestionCatalog, DecodingIsAllOrNothing) {
    // A null optional field reads as absent, an unknown key is ignored, and the integer 1 is
    // accepted for a fractional rate.
    const std::string good = R"({"rules":[{"id":"a","priority":1,"title":"T","because":"B","encounterSlug":null,
        "minimumAttempts":3,"maximumCompletionRate":1,"requiresMissingGearSnapshot":false,"note":"ignored"}]})";
    const auto catalog = TodaySuggestionCatalog::decode(good);
    ASSERT_EQ(catalog.rules.size(), 1u);
    EXPECT_EQ(catalog.rules[0].encounterSlug, std::nullopt);
    EXPECT_EQ(catalog.rules[0].minimumAttempts, 3);
    EXPECT_EQ(catalog.rules[0].maximumCompletionRate, 1.0);
    EXPECT_EQ(catalog.rules[0].requiresMissingGearSnapshot, false);
    // Encoding and decoding give the rule back.
    EXPECT_EQ(Json(catalog.rules[0]).get<TodaySuggestionRule>(), catalog.rules[0]);

    // Each text must give an empty catalog and no exception. Types are not converted: a quoted
    // number, 1.5 for an integer and 1 for a flag are all refused. In the entry with two rules the
    // valid first one is lost as well, since one bad rule rejects the list.
    const char* const bad[] = {
        "not json",
        "[]",
        R"({})",
        R"({"rules":{}})",
        R"({"rules":[{"id":"a","priority":1,"title":"T"}]})",
        R"({"rules":[{"id":"a","priority":"1","title":"T","because":"B"}]})",
        R"({"rules":[{"id":"a","priority":1.5,"title":"T","because":"B"}]})",
        R"({"rules":[{"id":null,"priority":1,"title":"T","because":"B"}]})",
        R"({"rules":[{"id":"ok","priority":1,"title":"T","because":"B"},
                     {"id":"b","priority":1,"title":"T","because":"B","minimumAttempts":"3"}]})",
        R"({"rules":[{"id":"b","priority":1,"title":"T","because":"B","requiresMissingGearSnapshot":1}]})",
        R"({"rules":[{"id":"b","priority":1,"title":"T","because":"B","maximumCompletionRate":"0.2"}]})",
        R"({"rules":[{"id":"b","priority":1,"title":"T","because":"B","evidenceDestination":7}]})",
        R"({"rules":[3]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(TodaySuggestionCatalog::decode(text).rules.empty());
    }
    // A valid empty list and a failed read look the same to the caller: both give no rules.
    EXPECT_TRUE(TodaySuggestionCatalog::decode(R"({"rules":[]})").rules.empty());
    EXPECT_TRUE(TodaySuggestionCatalog::load("/nonexistent/today-suggestions.json").rules.empty());
}

TEST(TodaySuggestionCatalog, ShippedRulesAreComplete) {
    const auto catalog = TodaySuggestionCatalog::loadBundled();
    // The count is exact, so adding or removing a shipped rule means changing this line too.
    ASSERT_EQ(catalog.rules.size(), 6u);
    // What Today weighs is the shipped file as read once.
    EXPECT_EQ(TodaySuggestionCatalog::bundled(), catalog);
    const auto& encounters = EncounterCatalog::bundled().encounters;
    for (const auto& r : catalog.rules) {
        SCOPED_TRACE(r.id);
        // The field is optional in the type, but a shipped rule must have it. The assertion also
        // protects the dereference on the next line.
        ASSERT_TRUE(r.evidenceDestination);
        EXPECT_TRUE(fromString<RootDestination>(*r.evidenceDestination).has_value());
        // A rule limited to an encounter that the catalog does not know would count attempts under
        // a slug that no listed encounter has.
        if (r.encounterSlug) {
            EXPECT_TRUE(std::any_of(encounters.begin(), encounters.end(),
                                    [&](const EncounterDefinition& e) { return e.slug == *r.encounterSlug; }));
        }
        EXPECT_FALSE(r.title.empty());
        EXPECT_FALSE(r.because.empty());
    }
    // A fresh profile without gear is told to capture it.
    EXPECT_EQ(TodaySuggestionEngine::suggestion(catalog.rules, {})->id, "capture-worn-gear");
    // Falling Inferno deaths outrank the other rules.
    EXPECT_EQ(TodaySuggestionEngine::suggestion(catalog.rules, context(attempts("ddddd dcccc")))->id,
              "inferno-deaths-falling");
}

}  // namespace
}  // namespace orvane
