/*
 * Saves simulation results and reads them back for one profile, newest first, optionally narrowed
 * to a scenario. The seed is written as decimal text on insert and parsed strictly on the way out,
 * so a damaged seed raises an error instead of yielding a different number.
 */
#include "storage/player/SimResultRows.h"

#include <algorithm>
#include <charconv>

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// Seeds use all 64 bits, more than SQLite's signed integers hold, so they are
// stored as decimal text.
std::uint64_t parseSeed(const std::string& text) {
    // std::from_chars accepts no plus sign, so one is removed first: "+42" gives 42. The whole
    // text has to be consumed, so "12x" throws, as do empty text, "-1" and 18446744073709551616,
    // which is one past the 64-bit maximum.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw PlayerDatabaseError::invalidStoredValue("sim_result seed", text);
    }
    return seed;
}

SimResult simResult(const sqlite::Statement& row) {
    std::string scenarioSlug = row.text("scenario_slug");
    const auto seed = parseSeed(row.text("seed"));
    const auto recordedAt = StoredValue::date(row, "recorded_at");
    return SimResult(row.text("id"), row.text("profile_id"), std::move(scenarioSlug), row.text("mode"), seed,
                     row.int64("duration_ms"), row.real("accuracy"), row.text("metrics_json"), recordedAt);
}

}  // namespace

void SimResultRows::insert(sqlite::Connection& db, const SimResult& result) {
    db.prepare(
          "INSERT INTO sim_result (id, profile_id, scenario_slug, mode, seed, duration_ms, accuracy, "
          "metrics_json, recorded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(result.id(), result.profileID(), result.scenarioSlug(), result.mode(), std::to_string(result.seed()),
                 result.durationMilliseconds(), result.accuracy(), result.metricsJSON(),
                 StoredValue::text(result.recordedAt()))
        .run();
}

std::vector<SimResult> SimResultRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                            const std::optional<std::string>& scenarioSlug, std::int64_t limit) {
    // The id breaks ties between results recorded at the same time, which keeps the order and the
    // cut made by the limit stable.
    auto rows =
        db.prepare(std::string("SELECT id, profile_id, scenario_slug, mode, seed, duration_ms, accuracy, "
                               "metrics_json, recorded_at FROM sim_result WHERE profile_id = ? ") +
                   (scenarioSlug ? "AND scenario_slug = ? " : "") + "ORDER BY recorded_at DESC, id DESC LIMIT ?");
    // The scenario parameter is optional, so the limit is bound at position 2 or 3; the running
    // index keeps the bindings in line with the SQL text.
    int index = 0;
    rows.bind(++index, profileID);
    if (scenarioSlug) {
        rows.bind(++index, *scenarioSlug);
    }
    // SQLite treats a negative LIMIT as no limit at all, so 0 and negative values are raised to 1.
    rows.bind(++index, std::max<std::int64_t>(1, limit));
    std::vector<SimResult> results;
    while (rows.step()) {
        results.push_back(simResult(rows));
    }
    return results;
}

}  // namespace orvane
