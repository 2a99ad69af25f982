/*
 * Checks the small derivations made directly on attempt records: reading an outcome or a fact
 * source from its text, computing a duration, finding the notes of a manual event and testing a
 * wave against a section. None of them needs a store, so each test builds a record from a fixed
 * start time and compares the derived value.
 */
#include <gtest/gtest.h>

#include "events/EncounterWaveSection.h"
#include "records/attempts/AttemptDetail.h"

namespace orvane {
namespace {

const Instant kStart = Instant(std::chrono::seconds(1'700'000'000));

// The fields are filled by position, so this line depends on the order in which CombatAttempt
// declares them.
CombatAttempt attempt(std::string source, std::optional<Instant> endedAt = std::nullopt) {
    return {"a1", "p1", "inferno", kStart, endedAt, AttemptOutcome::inProgress, std::nullopt, std::move(source)};
}

AttemptDetail detailOf(CombatAttempt attempt) {
    AttemptDetail detail;
    detail.attempt = std::move(attempt);
    return detail;
}

TEST(AttemptOutcome, RawValuesAreExact) {
    EXPECT_EQ(fromString<AttemptOutcome>("in_progress"), AttemptOutcome::inProgress);
    EXPECT_EQ(fromString<AttemptOutcome>("abandoned"), AttemptOutcome::abandoned);
    // Matching is case-sensitive, and the enumerator's own spelling "inProgress" is not a stored
    // value.
    for (const char* text : {"In_Progress", "IN_PROGRESS", "inProgress", ""}) {
        EXPECT_EQ(fromString<AttemptOutcome>(text), std::nullopt) << text;
    }
}

TEST(CombatAttempt, FactSourceOfEachOrigin) {
    // An unlisted source, one in another case or an empty one falls back to unknown instead of
    // failing.
    const std::pair<const char*, FactSource> cases[] = {
        {"manual", FactSource::manual},
        {"inferred", FactSource::inferred},
        {"dink", FactSource::synced},
        {"runelite_connect", FactSource::synced},
        {"runelite_journal", FactSource::synced},
        {"public", FactSource::publicData},
        {"Dink", FactSource::unknown},
        {"", FactSource::unknown},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(attempt(source).factSource(), expected) << source;
    }
}

TEST(AttemptDetail, DurationRoundsHalfAwayFromZeroAndIsNeverNegative) {
    // Rounding comes before the sign check: -0.4 rounds to 0 and is accepted, while -0.6 rounds to
    // -1 and gives no duration. An attempt without an end has none either.
    const std::pair<std::optional<double>, std::optional<std::int64_t>> cases[] = {
        {90.5, 91}, {90.4, 90}, {0.0, 0}, {-0.4, 0}, {-0.6, std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const auto& [seconds, expected] : cases) {
        std::optional<Instant> end;
        if (seconds) {
            // The fraction has to survive in Instant's own tick, otherwise 90.5 would arrive as 90
            // and the half would never be tested.
            end = kStart + std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(*seconds));
        }
        EXPECT_EQ(detailOf(attempt("manual", end)).durationSeconds(), expected) << seconds.value_or(-1);
    }
}

TEST(AttemptDetail, ManualNotesAreTheFirstNonBlankNotesOfAManualEvent) {
    const auto record = [](const char* type, const char* payload) {
        return AttemptEventRecord{"r", "a1", "manual-a1", type, kStart, payload};
    };
    AttemptDetail detail = detailOf(attempt("manual"));
    // The first five events are each passed over for a different reason: the type's case, invalid
    // JSON, an array instead of an object, notes that are no string, and blank notes. The sixth
    // supplies the answer, with the no-break space trimmed along with the ordinary ones.
    detail.events = {
        record("manual", R"({"notes":"lower-case type"})"),
        record("MANUAL", "not json"),
        record("MANUAL", R"(["notes"])"),
        record("MANUAL", R"({"notes":7})"),
        record("MANUAL", R"({"notes":" \n "})"),
        record("MANUAL", R"({"notes":"  dig south \u00A0"})"),
        record("MANUAL", R"({"notes":"later"})"),
    };
    EXPECT_EQ(detail.manualNotes(), "dig south");
    // Removing "later" and "dig south" leaves just the five unusable events.
    detail.events.pop_back();
    detail.events.pop_back();
    EXPECT_EQ(detail.manualNotes(), std::nullopt);
}

TEST(EncounterWaveSection, ContainsItsInclusiveRange) {
    const EncounterWaveSection section{"Mid", 5, 10};
    EXPECT_EQ(section.id(), "5-10-Mid");
    for (const std::int64_t wave : {5, 10}) {
        EXPECT_TRUE(section.contains(wave)) << wave;
    }
    for (const std::int64_t wave : {4, 11}) {
        EXPECT_FALSE(section.contains(wave)) << wave;
    }
    // Reversed bounds are not swapped, so such a section contains nothing.
    EXPECT_FALSE((EncounterWaveSection{"Backwards", 10, 5}).contains(7));
}

}  // namespace
}  // namespace orvane
