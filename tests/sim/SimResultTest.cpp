/*
 * Checks how a drill's result and its metrics are built, clamped, stored as JSON and read back.
 * Metrics have two readers: a lenient one for stored text, which salvages what it can, and a
 * strict one that throws on missing or mistyped keys. The result's constructor clamps its numbers,
 * while its JSON decoder keeps them as written. The trainer kind and the metrics are worked out on
 * request from the stored slug and the stored metrics text.
 */
#include "foundation/Json.h"
#include "sim/SimResult.h"

#include <limits>

#include <gtest/gtest.h>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/JsonDecoding.h"

namespace orvane {
namespace {

// The 250 milliseconds let the JSON round trip show that fractions of a second survive.
const Instant recorded = *DatabaseDateCoding::date("2026-03-01T18:30:05.250Z");

// Goes through the public constructor, so duration and accuracy arrive clamped, while the
// remaining fields hold fixed valid values.
SimResult resultWith(std::uint64_t seed, std::int64_t duration, double accuracy, std::string slug = "jad-basic") {
    return SimResult("9a1c0f2e-3b4d-4e5f-8a6b-7c8d9e0f1a2b", "p1", std::move(slug), "graded", seed, duration, accuracy,
                     "{}", recorded);
}

TEST(SimResultMetrics, GoldenText) {
    const auto metrics = SimResultMetrics::make({300, 450}, 3, 12, 2);
    // The text form sorts its keys alphabetically, whereas toJson below starts with the latencies.
    EXPECT_EQ(metrics.encodeJSONString(),
              R"({"best_streak":3,"damage_taken":12,"supplies_used":2,"switch_latencies_ms":[300,450]})");
}

TEST(SimResultMetrics, MergingKeepsOtherKeys) {
    const auto metrics = SimResultMetrics::make({300}, 1, 0, 4);
    // The metrics' own four keys win, so best_streak 9 becomes 1. Foreign keys are kept, and the
    // sorting reaches into nested objects, where z and a swap places.
    EXPECT_EQ(metrics.merging(R"({"note":"a/b","best_streak":9,"nested":{"z":1,"a":2}})"),
              R"({"best_streak":1,"damage_taken":0,"nested":{"a":2,"z":1},"note":"a/b",)"
              R"("supplies_used":4,"switch_latencies_ms":[300]})");
    // Valid JSON that is not an object counts as unreadable too; there is nothing to merge into,
    // so the metrics stand alone.
    for (const char* unreadable : {"not json", "[1,2]", "", "\"text\""}) {
        EXPECT_EQ(metrics.merging(unreadable), metrics.encodeJSONString()) << unreadable;
    }
}

TEST(SimResultMetrics, LenientDecoding) {
    struct Case {
        const char* text;
        std::optional<SimResultMetrics> expected;
    };
    // One known key is enough to give metrics, even if its value is unusable; correct and total
    // alone give none. Fractions are cut toward zero, so 450.9 becomes 450 and -2.5 becomes -2.
    // Unusable list entries are skipped one by one, and negative damage becomes 0.
    const Case cases[] = {
        {"{}", std::nullopt},
        {"[]", std::nullopt},
        {"nonsense", std::nullopt},
        {R"({"correct":3,"total":4})", std::nullopt},
        {R"({"best_streak":3})", SimResultMetrics{{}, 3, 0, 0}},
        {R"({"damage_taken":-4})", SimResultMetrics{{}, 0, 0, 0}},
        {R"({"switch_latencies_ms":[300,"x",450.9]})", SimResultMetrics{{300, 450}, 0, 0, 0}},
        {R"({"switch_latencies_ms":"300","best_streak":"3","supplies_used":null})", SimResultMetrics{{}, 0, 0, 0}},
        // Values no signed 64-bit integer holds, and booleans, read as absent.
        {R"({"switch_latencies_ms":[1e300,true,18446744073709551615,-2.5],"best_streak":1e300,)"
         R"("damage_taken":true,"supplies_used":9223372036854775808})",
         SimResultMetrics{{-2}, 0, 0, 0}},
        {R"({"best_streak":7.9,"damage_taken":9223372036854775807})",
         SimResultMetrics{{}, 7, std::numeric_limits<std::int64_t>::max(), 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SimResultMetrics::decode(c.text), c.expected) << c.text;
    }
}

TEST(SimResultMetrics, EncodedTextDecodesBack) {
    const auto metrics = SimResultMetrics::make({0, 12, 1200}, 5, 80, 3);
    EXPECT_EQ(SimResultMetrics::decode(metrics.encodeJSONString()), metrics);
}

TEST(SimResultMetrics, StrictCoding) {
    const SimResultMetrics metrics{{-1, 2}, -3, 4, 5};
    // Strict coding does not clamp: -1 and -3 come through both directions unchanged, while the
    // lenient reader turns negative damage into 0.
    EXPECT_EQ(metrics.toJson().dump(),
              R"({"switch_latencies_ms":[-1,2],"best_streak":-3,"damage_taken":4,"supplies_used":5})");
    EXPECT_EQ(SimResultMetrics::fromJson(json::parse(metrics.toJson().dump())), metrics);
    EXPECT_THROW(SimResultMetrics::fromJson(json::parse(R"({"best_streak":1,"damage_taken":0,"supplies_used":0})")),
                 JsonDecodingError);
    // A fractional latency is an error here, where the lenient reader would cut it to 1.
    EXPECT_THROW(SimResultMetrics::fromJson(json::parse(
                     R"({"switch_latencies_ms":[1.5],"best_streak":1,"damage_taken":0,"supplies_used":0})")),
                 JsonDecodingError);
}

TEST(SimResult, ConstructorClamps) {
    EXPECT_EQ(resultWith(1, 10, 1.3).accuracy(), 1.0);
    EXPECT_EQ(resultWith(1, 10, -0.2).accuracy(), 0.0);
    // NaN compares false with both limits, so a plain range check could let it through; it has to
    // come out as 0.
    EXPECT_EQ(resultWith(1, 10, std::numeric_limits<double>::quiet_NaN()).accuracy(), 0.0);
    EXPECT_EQ(resultWith(1, 10, 0.25).accuracy(), 0.25);
    EXPECT_EQ(resultWith(1, -50, 0.5).durationMilliseconds(), 0);
}

TEST(SimResult, FromDrillReview) {
    DrillReview review =
        DrillReview::make({.switchLatenciesMs = {300, 450}, .bestStreak = 3, .damageTaken = 12, .suppliesUsed = 2});
    // No impact counts are given, so accuracy is 0 rather than the NaN of 0/0. The empty metrics
    // text adds nothing, and the negative duration is clamped as in the constructor.
    const auto none = SimResult::fromDrillReview("p1", "jad-basic", "graded", 42, -5, review, "", "id-1", recorded);
    EXPECT_EQ(none.accuracy(), 0.0);
    EXPECT_EQ(none.durationMilliseconds(), 0);
    EXPECT_EQ(none.metricsJSON(),
              R"({"best_streak":3,"damage_taken":12,"supplies_used":2,"switch_latencies_ms":[300,450]})");

    review.correctImpacts = 7;
    review.totalImpacts = 8;
    const auto graded = SimResult::fromDrillReview("p1", "jad-basic", "graded", 42, 61000, review, R"({"seed_note":1})",
                                                   "id-2", recorded);
    // 7/8 has an exact binary form, so comparing doubles for equality works.
    EXPECT_EQ(graded.accuracy(), 0.875);
    EXPECT_EQ(graded.seed(), 42U);
    EXPECT_EQ(graded.id(), "id-2");
    // The metrics are read back from the merged text, and the foreign seed_note key does not
    // disturb them.
    EXPECT_EQ(graded.metrics(), review.simResultMetrics());
    EXPECT_NE(graded.metricsJSON().find(R"("seed_note":1)"), std::string::npos);
}

TEST(SimResult, JsonRoundTripKeepsTheFullSeed) {
    // The largest unsigned 64-bit value fits neither a signed integer nor a double exactly, so a
    // detour through either would change the seed.
    const SimResult result = resultWith(std::numeric_limits<std::uint64_t>::max(), 3750, 0.5);
    const std::string text = result.toJson().dump();
    EXPECT_EQ(text, R"({"id":"9a1c0f2e-3b4d-4e5f-8a6b-7c8d9e0f1a2b","profileID":"p1","scenarioSlug":"jad-basic",)"
                    R"("mode":"graded","seed":18446744073709551615,"durationMilliseconds":3750,"accuracy":0.5,)"
                    R"("metricsJSON":"{}","recordedAt":"2026-03-01T18:30:05.250Z"})");
    EXPECT_EQ(SimResult::fromJson(json::parse(text)), result);
}

TEST(SimResult, JsonDecodingIsStrictAndUnclamped) {
    Json object = json::parse(resultWith(7, 10, 0.5).toJson().dump());
    object["accuracy"] = 1.5;
    object["durationMilliseconds"] = -3;
    // Values the constructor would have turned into 1.0 and 0 are kept, so stored data is read as
    // it was written.
    const SimResult unclamped = SimResult::fromJson(object);
    EXPECT_EQ(unclamped.accuracy(), 1.5);
    EXPECT_EQ(unclamped.durationMilliseconds(), -3);

    // Each pair spoils one key of an object that has just decoded, so the exception can come from
    // that key alone.
    const std::pair<const char*, Json> broken[] = {
        {"seed", -1}, {"seed", "7"}, {"seed", 2.5}, {"recordedAt", "yesterday"}, {"mode", nullptr}, {"id", 5},
    };
    for (const auto& [key, value] : broken) {
        Json copy = object;
        copy[key] = value;
        EXPECT_THROW(SimResult::fromJson(copy), JsonDecodingError) << key;
    }
    // This has to follow the loop, whose copies need metricsJSON present to isolate their own
    // fault.
    object.erase("metricsJSON");
    EXPECT_THROW(SimResult::fromJson(object), JsonDecodingError);
}

TEST(CombatTrainerKind, LegacySlugs) {
    struct Case {
        const char* slug;
        std::optional<CombatTrainerKind> kind;
    };
    // The match is case-sensitive and covers the whole slug: a missing prefix, an empty kind or a
    // trailing "-2" gives none.
    const Case cases[] = {
        {"legacy-jad", CombatTrainerKind::jad},
        {"legacy-sol", CombatTrainerKind::sol},
        {"legacy-flick", CombatTrainerKind::flick},
        {"legacy-Sol", std::nullopt},
        {"sol", std::nullopt},
        {"legacy-", std::nullopt},
        {"legacy-sol-2", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(combatTrainerKindFromLegacySlug(c.slug), c.kind) << c.slug;
        // The result derives its trainer from the slug, so both routes must agree.
        EXPECT_EQ(resultWith(0, 0, 0, c.slug).trainer(), c.kind) << c.slug;
    }
    for (auto kind : allCombatTrainerKinds) {
        EXPECT_EQ(combatTrainerKindFromLegacySlug(legacyScenarioSlug(kind)), kind);
    }
    const auto flick = SimResult::forTrainer("id", "p1", CombatTrainerKind::flick, "1-tick", 0, 100, 0.9,
                                             R"({"correct":9,"total":10})", recorded);
    EXPECT_EQ(flick.scenarioSlug(), "legacy-flick");
    // The text holds just correct and total, neither of which is a metrics key.
    EXPECT_EQ(flick.metrics(), std::nullopt);
}

}  // namespace
}  // namespace orvane
