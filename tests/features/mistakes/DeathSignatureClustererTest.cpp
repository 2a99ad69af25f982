/*
 * Tests how recent deaths are grouped into one recurring signature and worded as a headline.
 * Compact rows are expanded into attempts with a single hit each, and the report keeps usable
 * deaths, takes the newest up to a limit, reduces each to wave range, attack style, prayer and
 * spare supplies, and counts equal combinations. The result is hidden when there is too little to
 * judge, no pattern when no combination repeats, or a pattern with the largest cluster. The later
 * tests probe single steps: ordering, ties, choice of the killing hit and wave buckets.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "features/mistakes/DeathSignatureClusterer.h"

namespace orvane {
namespace {

const Instant kDeathBase{std::chrono::seconds(1'700'000'000)};

// The defaults describe a magic hit on wave 63 with no prayer and no supplies used, so rows left
// alone fall into the same cluster and a case states only what differs. Designated initializers
// must follow the order of these fields.
struct DeathRow {
    std::string id{};
    int minute = 0;
    std::optional<std::string> style = "magic";
    std::optional<std::string> prayer{};
    std::optional<std::int64_t> wave = 63;
    std::optional<std::int64_t> deepestWave = 63;
    std::int64_t supplies = 0;
};

// End and hit share the start time, so the minute alone decides which death is newer.
AttemptDetail signatureDeath(const DeathRow& row) {
    AttemptDetail detail;
    detail.attempt.id = row.id;
    detail.attempt.encounterSlug = "inferno";
    detail.attempt.startedAt = kDeathBase + std::chrono::minutes(row.minute);
    detail.attempt.endedAt = detail.attempt.startedAt;
    detail.attempt.outcome = AttemptOutcome::death;
    detail.attempt.deepestWave = row.deepestWave;
    AttemptDeathHit hit;
    hit.occurredAt = detail.attempt.startedAt;
    hit.wave = row.wave;
    hit.attackStyle = row.style;
    hit.activePrayer = row.prayer;
    detail.deathHits.push_back(hit);
    // Zero supplies leaves the list empty instead of adding a record with quantity 0.
    if (row.supplies > 0) {
        detail.supplies.push_back({.id = "s",
                                   .attemptID = row.id,
                                   .eventID = "e",
                                   .itemID = 1,
                                   .itemName = std::nullopt,
                                   .quantity = row.supplies,
                                   .wave = std::nullopt});
    }
    return detail;
}

// Passes 0.5 as the supplies-per-wave limit, which the cases on spare supplies depend on.
DeathSignatureReport signatureOf(const std::vector<DeathRow>& rows, std::int64_t limit = 20,
                                 const std::vector<EncounterWaveSection>& sections = {}) {
    std::vector<AttemptDetail> details;
    for (const DeathRow& row : rows) {
        details.push_back(signatureDeath(row));
    }
    return DeathSignatureClusterer::report(details, sections, limit, 0.5);
}

// The five ranged deaths outnumber the four magic ones, but each has its own prayer and so forms a
// cluster of one. The four identical magic deaths win and are reported as 4 of 9.
TEST(DeathSignature, HeadlineOfTheLargestCluster) {
    std::vector<DeathRow> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back({.id = fmt::format("m{}", i), .minute = 10 + i});
    }
    for (int i = 0; i < 5; ++i) {
        rows.push_back({.id = fmt::format("o{}", i),
                        .minute = i,
                        .style = "ranged",
                        .prayer = fmt::format("P{}", i),
                        .supplies = 500});
    }
    const auto report = signatureOf(rows);
    ASSERT_EQ(report.kind, DeathSignatureReport::Kind::pattern);
    EXPECT_EQ(*report.cluster, (DeathSignatureCluster{4, 9, "waves 60\u201369", "magic hit", "no overhead", true}));
    EXPECT_EQ(report.cluster->headline(),
              "4 of 9 recent deaths: magic hit with no overhead, waves 60\u201369, supplies to spare.");
    // Without spare supplies the headline drops its last clause, and a section name is shown
    // without the word "waves".
    EXPECT_EQ((DeathSignatureCluster{2, 3, "Late", "melee hit", "Magic up", false}).headline(),
              "2 of 3 recent deaths: melee hit with Magic up, Late.");
}

// Three usable deaths are the minimum for a verdict; two give a hidden report, as does a limit of
// 0 or less. With three different styles there is enough to judge but nothing repeats.
TEST(DeathSignature, HiddenOrNoPattern) {
    const std::vector<DeathRow> three = {
        {.id = "a", .style = "magic"}, {.id = "b", .style = "ranged"}, {.id = "c", .style = "melee"}};
    EXPECT_EQ(signatureOf(three), DeathSignatureReport::noPattern(3));
    EXPECT_EQ(signatureOf(three, 0), DeathSignatureReport::hidden());
    EXPECT_EQ(signatureOf(three, -1), DeathSignatureReport::hidden());
    EXPECT_EQ(signatureOf({three[0], three[1]}), DeathSignatureReport::hidden());
    // Blank, missing and "none" styles are not deaths the signature can read.
    EXPECT_EQ(signatureOf({three[0],
                           three[1],
                           {.id = "x", .style = "  "},
                           {.id = "y", .style = std::nullopt},
                           {.id = "z", .style = " NONE "}}),
              DeathSignatureReport::hidden());

    // Other outcomes are not deaths.
    std::vector<AttemptDetail> details = {signatureDeath(three[0]), signatureDeath(three[0]), signatureDeath(three[0])};
    details[2].attempt.outcome = AttemptOutcome::completed;
    EXPECT_EQ(DeathSignatureClusterer::report(details, {}, 20, 0.5), DeathSignatureReport::hidden());
}

// If the limit were applied before unreadable deaths are removed, five of the 20 places would go
// to blanks and the result would read 15 of 15.
TEST(DeathSignature, LimitCountsUsableDeathsOnly) {
    std::vector<DeathRow> rows;
    // The five newest attempts have no readable style and must not use up the limit.
    for (int i = 0; i < 5; ++i) {
        rows.push_back({.id = fmt::format("blank{}", i), .minute = 100 + i, .style = ""});
    }
    for (int i = 0; i < 25; ++i) {
        // The five oldest die differently, so they decide nothing once cut.
        rows.push_back({.id = fmt::format("d{:02}", i), .minute = i, .style = i < 5 ? "ranged" : "magic"});
    }
    const auto report = signatureOf(rows);
    ASSERT_EQ(report.kind, DeathSignatureReport::Kind::pattern);
    EXPECT_EQ(report.cluster->count, 20);
    EXPECT_EQ(report.cluster->total, 20);
}

TEST(DeathSignature, EqualTimesPutTheGreaterIdFirst) {
    // With a limit of 3 the older of the two tied deaths is cut: keeping "a"
    // instead of "b" would pair it with the ranged death.
    const std::vector<DeathRow> deaths = {{.id = "n1", .minute = 9, .style = "melee"},
                                          {.id = "n2", .minute = 8, .style = "ranged"},
                                          {.id = "a", .minute = 5, .style = "ranged"},
                                          {.id = "b", .minute = 5, .style = "magic"}};
    EXPECT_EQ(signatureOf(deaths, 3), DeathSignatureReport::noPattern(3));

    // An attempt without an end is dated by its start.
    std::vector<AttemptDetail> details;
    for (const DeathRow& row : deaths) {
        details.push_back(signatureDeath(row));
    }
    // Death "b" now dates from minute 0 and becomes the oldest. The cut then keeps "a", whose
    // ranged style pairs with "n2".
    details[3].attempt.startedAt = kDeathBase;
    details[3].attempt.endedAt = std::nullopt;
    EXPECT_EQ(DeathSignatureClusterer::report(details, {}, 3, 0.5).kind, DeathSignatureReport::Kind::pattern);
}

// The wave, style, prayer and supplies all have to agree for two deaths to share a cluster. Most
// cases have two matching deaths and one odd one, so a facet that folds too much or too little
// changes the count or the label.
TEST(DeathSignature, FacetsFoldStylesButNotPrayers) {
    struct Case {
        std::string name;
        std::vector<DeathRow> deaths;
        std::optional<DeathSignatureCluster> expected;  // none: no pattern
    };
    // Wave 63 lies in neither section, so rows with the default wave use the decade label "waves
    // 60–69". Wave 25 lies in both, which tests that the first listed wins.
    const std::vector<EncounterWaveSection> sections = {{"Early", 1, 30}, {"Overlap", 20, 40}};
    // Supplies are divided by the deepest wave, with at least 1 as divisor: 5 over 10 is 0.5 and
    // still to spare, 6 over 10 is not, and 1 over a deepest wave of 0 counts as 1 per wave. In
    // the three cases of equal clusters the expected one is the older, so recency does not break
    // ties. The style tie is not plain string order either, since that would put "mag" before
    // "magic".
    const std::vector<Case> cases = {
        {"style case and blanks fold",
         {{.id = "a", .style = " Magic\n"}, {.id = "b", .style = "MAGIC"}, {.id = "c", .style = "melee"}},
         DeathSignatureCluster{2, 3, "waves 60\u201369", "magic hit", "no overhead", true}},
        {"prayer case does not fold",
         {{.id = "a", .prayer = "Magic"}, {.id = "b", .prayer = "magic"}, {.id = "c", .prayer = "MAGIC"}},
         std::nullopt},
        {"prayer none in any case is no overhead",
         {{.id = "a", .prayer = "None"}, {.id = "b", .prayer = " "}, {.id = "c", .style = "melee"}},
         DeathSignatureCluster{2, 3, "waves 60\u201369", "magic hit", "no overhead", true}},
        {"first containing section wins",
         {{.id = "a", .minute = 2, .wave = 25}, {.id = "b", .minute = 1, .wave = 5}, {.id = "c", .wave = 35}},
         DeathSignatureCluster{2, 3, "Early", "magic hit", "no overhead", true}},
        {"killer wave falls back to the deepest wave, then unknown",
         {{.id = "a", .minute = 2, .wave = std::nullopt, .deepestWave = std::nullopt},
          {.id = "b", .minute = 1, .wave = std::nullopt, .deepestWave = std::nullopt},
          {.id = "c", .wave = std::nullopt, .deepestWave = 45}},
         DeathSignatureCluster{2, 3, "unknown wave", "magic hit", "no overhead", true}},
        {"half a supply per wave is to spare, more is not",
         {{.id = "a", .minute = 2, .deepestWave = 10, .supplies = 5},
          {.id = "b", .minute = 1, .deepestWave = 10, .supplies = 6},
          {.id = "c", .deepestWave = 10, .supplies = 6}},
         DeathSignatureCluster{2, 3, "waves 60\u201369", "magic hit", "no overhead", false}},
        {"a deepest wave of 0 divides by 1",
         {{.id = "a", .minute = 2, .deepestWave = 0, .supplies = 1},
          {.id = "b", .minute = 1, .deepestWave = 0, .supplies = 1},
          {.id = "c", .deepestWave = 0}},
         DeathSignatureCluster{2, 3, "waves 60\u201369", "magic hit", "no overhead", false}},
        {"equal clusters: no overhead before a named prayer",
         {{.id = "a", .minute = 3, .prayer = "Magic"},
          {.id = "b", .minute = 2, .prayer = "Magic"},
          {.id = "c", .minute = 1},
          {.id = "d"}},
         DeathSignatureCluster{2, 4, "waves 60\u201369", "magic hit", "no overhead", true}},
        {"equal clusters: the lower decade first",
         {{.id = "a", .minute = 3, .wave = 75},
          {.id = "b", .minute = 2, .wave = 75},
          {.id = "c", .minute = 1, .wave = 63},
          {.id = "d", .wave = 63}},
         DeathSignatureCluster{2, 4, "waves 60\u201369", "magic hit", "no overhead", true}},
        {"equal clusters: a longer style before its prefix",
         {{.id = "a", .minute = 3, .style = "mag"},
          {.id = "b", .minute = 2, .style = "mag"},
          {.id = "c", .minute = 1},
          {.id = "d"}},
         DeathSignatureCluster{2, 4, "waves 60\u201369", "magic hit", "no overhead", true}},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failure, which would otherwise not show which table entry it
        // came from.
        SCOPED_TRACE(c.name);
        const auto report = signatureOf(c.deaths, 20, sections);
        if (c.expected) {
            EXPECT_EQ(report, DeathSignatureReport::pattern(*c.expected));
        } else {
            // The report carries the number of usable deaths. It can be compared with the size of
            // the list because all deaths in these cases have a readable style.
            EXPECT_EQ(report, DeathSignatureReport::noPattern(static_cast<std::int64_t>(c.deaths.size())));
        }
    }
}

// The killing hit is searched among hits with a readable style only. Time decides first, and the
// ordinal just separates hits at the same instant.
TEST(DeathSignature, KillerIsTheLatestHitThenTheGreaterOrdinal) {
    AttemptDetail base = signatureDeath({.id = "a"});
    AttemptDeathHit early = base.deathHits[0];
    early.attackStyle = "ranged";
    early.occurredAt -= std::chrono::seconds(1);
    // It has the highest ordinal but is one second older, so it would win only if the ordinal were
    // compared before the time.
    early.ordinal = 2;
    AttemptDeathHit tiedLow = base.deathHits[0];
    tiedLow.attackStyle = "melee";
    tiedLow.ordinal = 0;
    AttemptDeathHit tiedHigh = base.deathHits[0];
    tiedHigh.ordinal = 1;
    AttemptDeathHit unusable = base.deathHits[0];
    // This is the latest hit, yet "none" is not a readable style, so it must be skipped without
    // making the whole death unusable.
    unusable.attackStyle = "none";
    unusable.occurredAt += std::chrono::seconds(5);
    base.deathHits = {early, tiedHigh, tiedLow, unusable};

    // The third death is melee, so a wrong choice shows: picking the lower ordinal would make all
    // three melee, and picking the early hit would give a ranged pair. Only the right hit yields
    // two magic deaths out of three.
    std::vector<AttemptDetail> details = {base, base, signatureDeath({.id = "z", .style = "melee"})};
    details[1].attempt.id = "b";
    const auto report = DeathSignatureClusterer::report(details, {}, 20, 0.5);
    ASSERT_EQ(report.kind, DeathSignatureReport::Kind::pattern);
    EXPECT_EQ(report.cluster->styleLabel, "magic hit");
}

// A bucket pairs a number with a label. A section gives 1000 plus its index, other waves give the
// wave divided by 10, and an unknown wave gives -1. Sections come before decades, so 63 becomes
// 1001 and "Late" instead of 6.
TEST(DeathSignature, WaveBuckets) {
    const std::vector<EncounterWaveSection> sections = {{"Early", 1, 20}, {"Late", 60, 69}};
    // The decade of the largest int64 ends at 9223372036854775809, two above what the type can
    // hold, so the upper end of the label must not be computed in plain int64 arithmetic.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const std::vector<std::pair<std::optional<std::int64_t>, std::pair<std::int64_t, std::string>>> cases = {
        {std::nullopt, {-1, "unknown wave"}},
        {20, {1000, "Early"}},
        {63, {1001, "Late"}},
        {0, {0, "waves 0\u20139"}},
        {70, {7, "waves 70\u201379"}},
        {-15, {-1, "waves -10\u2013-1"}},
        {kMax, {kMax / 10, "waves 9223372036854775800\u20139223372036854775809"}},
        {kMin, {kMin / 10, "waves -9223372036854775800\u2013-9223372036854775791"}},
    };
    for (const auto& [wave, expected] : cases) {
        // Compares number and label together, so a right label with a wrong number still fails.
        EXPECT_EQ(DeathSignatureClusterer::waveBucket(wave, sections), expected);
    }
}

}  // namespace
}  // namespace orvane
