#include "storage/player/LootSessionStatRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

constexpr double kMinimumHours = 1.0 / 60.0;

// 2^63: the first double past the largest 64-bit integer.
constexpr double kTwoToThe63 = 9223372036854775808.0;

std::int64_t perHour(std::int64_t lootGP, double hours) {
    // To the nearest coin, halves away from zero: 3 gp over 2 h is 2 gp/h.
    const double rate = std::round(static_cast<double>(lootGP) / hours);
    // A huge sum over a minute can pass the 64-bit range; it is held at the edge.
    if (rate >= kTwoToThe63) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (rate < -kTwoToThe63) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(rate);
}

// None when the start is no timestamp; an unreadable or missing end counts as open.
std::optional<MethodSessionStat> sessionStat(const sqlite::Statement& row, MethodSessionStat::MatchSource matchedVia,
                                             Instant now) {
    const auto startedAt = DatabaseDateCoding::date(row.text("started_at"));
    if (!startedAt) {
        return std::nullopt;
    }
    const auto endText = row.optionalText("ended_at");
    const auto endedAt = endText ? DatabaseDateCoding::date(*endText) : std::nullopt;
    const auto span = std::chrono::duration<double>(endedAt.value_or(now) - *startedAt).count();
    const double hours = std::max(span / 3600.0, kMinimumHours);
    const auto lootGP = row.int64("loot_gp");
    return MethodSessionStat{row.text("session_id"), *startedAt, hours, lootGP, perHour(lootGP, hours), matchedVia};
}

}  // namespace

std::vector<MethodSessionStat> LootSessionStatRows::stats(sqlite::Connection& db, const std::string& profileID,
                                                          const std::vector<std::string>& npcNames,
                                                          const std::optional<std::string>& methodSlug, Instant now) {
    std::map<std::string, MethodSessionStat> bySession;

    if (methodSlug) {
        // "+" keeps the profile test off the index: the session's own loot is
        // one seek, where the NPC index would walk all of the profile's loot.
        auto rows = db.prepare(
            "SELECT s.id AS session_id, s.started_at, s.ended_at, "
            "COALESCE((SELECT SUM(COALESCE(l.value_gp, 0)) FROM loot l "
            "WHERE l.session_id = s.id AND +l.profile_id = s.profile_id), 0) AS loot_gp "
            "FROM session s JOIN session_label sl ON sl.session_id = s.id "
            "WHERE s.profile_id = ? AND sl.method_slug = ? AND s.kind != 'learning'");
        rows.bindAll(profileID, *methodSlug);
        while (rows.step()) {
            if (auto stat = sessionStat(rows, MethodSessionStat::MatchSource::manualTag, now)) {
                bySession.insert_or_assign(stat->sessionID, std::move(*stat));
            }
        }
    }

    std::vector<std::string> names;
    for (const auto& name : npcNames) {
        const auto trimmed = whitespace::trim(name);
        if (!trimmed.empty()) {
            names.emplace_back(trimmed);
        }
    }
    if (!names.empty()) {
        std::string placeholders;
        for (std::size_t index = 0; index < names.size(); ++index) {
            placeholders += index == 0 ? "?" : ", ?";
        }
        auto rows = db.prepare(
            "SELECT l.session_id AS session_id, s.started_at, s.ended_at, SUM(COALESCE(l.value_gp, 0)) AS loot_gp "
            "FROM loot l JOIN session s ON s.id = l.session_id "
            "WHERE l.profile_id = ? AND l.session_id IS NOT NULL AND s.kind != 'learning' "
            "AND l.npc_name IN (" +
            placeholders + ") GROUP BY l.session_id");
        int index = 0;
        rows.bind(++index, profileID);
        for (const auto& name : names) {
            rows.bind(++index, name);
        }
        while (rows.step()) {
            if (auto stat = sessionStat(rows, MethodSessionStat::MatchSource::npcLoot, now)) {
                // A tagged session keeps its entry and its whole loot.
                bySession.try_emplace(stat->sessionID, std::move(*stat));
            }
        }
    }

    std::vector<MethodSessionStat> stats;
    stats.reserve(bySession.size());
    for (auto& [sessionID, stat] : bySession) {
        stats.push_back(std::move(stat));
    }
    std::stable_sort(stats.begin(), stats.end(),
                     [](const MethodSessionStat& a, const MethodSessionStat& b) { return a.startedAt < b.startedAt; });
    return stats;
}

}  // namespace orvane
