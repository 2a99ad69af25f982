/*
 * Builds records with most fields preset, so that a weakness test states just the values it is
 * about. Attempts and results supply the opportunities, events the mistakes made, and rows the
 * ranked outcome. Events point at attempts or results by ID, so a test must pass the same ID to
 * both helpers for them to match.
 */
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/mistakes/WeaknessRow.h"
#include "records/attempts/AttemptDetail.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"

// Small records for the weakness profile and its readers.
namespace orvane::weakness_fixtures {

// Attempts and results are placed in whole minutes after this fixed time, which makes their order
// plain.
inline const Instant kBase{std::chrono::seconds(1'750'000'000)};

inline MistakeKindDef kind(std::string id, std::string name = "Kind",
                           MistakeSourceGrade grade = MistakeSourceGrade::synced, std::vector<std::string> slugs = {}) {
    MistakeKindDef def;
    def.id = std::move(id);
    def.name = std::move(name);
    // Reads def.id because the parameter has already been moved from.
    def.description = "about " + def.id;
    def.sourceGrade = grade;
    // Just inferred kinds carry an assumption; for other grades the field stays as constructed.
    if (grade == MistakeSourceGrade::inferred) {
        def.inferenceAssumption = "assumed";
    }
    def.targetedDrillSlugs = std::move(slugs);
    return def;
}

// An attempt with `late` late-switch opportunities (wrong hits naming a prayer).
inline AttemptDetail attempt(std::string id, int minute, std::int64_t late, std::string encounter = "inferno") {
    AttemptDetail detail;
    detail.attempt.id = std::move(id);
    detail.attempt.encounterSlug = std::move(encounter);
    detail.attempt.startedAt = kBase + std::chrono::minutes(minute);
    for (std::int64_t i = 0; i < late; ++i) {
        AttemptPrayerImpact impact;
        impact.source = "jad";
        impact.expectedPrayer = "magic";
        impact.correct = false;
        detail.prayerImpacts.push_back(impact);
    }
    return detail;
}

// A practice result recording `switches` switch latencies.
inline SimResult result(std::string id, int minute, std::int64_t switches) {
    // Each latency is 900, so just their number varies. The count must not be negative, since the
    // cast would turn it into a huge size.
    std::vector<std::int64_t> latencies(static_cast<std::size_t>(switches), 900);
    return SimResult(std::move(id), "p1", "single-jad", "graded", 1, 60'000, 0.5,
                     SimResultMetrics::make(latencies, 0, 0, 0).encodeJSONString(),
                     kBase + std::chrono::minutes(minute));
}

// Tie the event to an attempt or to a practice result; pass std::nullopt as the attempt for the
// latter.
inline MistakeEvent event(std::string kindID, std::optional<std::string> attemptID,
                          std::optional<std::string> resultID = std::nullopt) {
    MistakeEvent e;
    e.profileID = "p1";
    e.kindID = std::move(kindID);
    e.attemptID = std::move(attemptID);
    e.simResultID = std::move(resultID);
    e.at = kBase;
    return e;
}

// The copies are identical, time included.
inline std::vector<MistakeEvent> events(int count, const std::string& kindID, std::optional<std::string> attemptID,
                                        std::optional<std::string> resultID = std::nullopt) {
    return std::vector<MistakeEvent>(static_cast<std::size_t>(count), event(kindID, attemptID, resultID));
}

// A ranked row with its primary counts; the rate is rounded as the builder does.
inline WeaknessRow row(std::string kindID, std::int64_t numerator, std::int64_t denominator,
                       std::optional<WeaknessTrendDirection> trend = std::nullopt,
                       WeaknessWorld world = WeaknessWorld::realFight) {
    WeaknessRow r;
    r.kindID = std::move(kindID);
    r.kindName = "Name of " + r.kindID;
    r.numerator = numerator;
    r.denominator = denominator;
    // Rounds to four decimals: 1 of 3 gives 0.3333. The denominator must not be zero.
    r.rate = std::round(static_cast<double>(numerator) / static_cast<double>(denominator) * 10'000.0) / 10'000.0;
    r.primaryWorld = world;
    if (trend) {
        // Direction and world come from the caller; the other trend figures are fixed and do not
        // follow from the row's counts.
        r.trend = WeaknessTrend{*trend, 0.1, 0.2, 0.1, 8, world};
    }
    return r;
}

}  // namespace orvane::weakness_fixtures
