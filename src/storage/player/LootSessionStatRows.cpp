#include "storage/player/LootSessionStatRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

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

struct LootSessionTimes {
    Instant startedAt;
    std::optional<Instant> endedAt;  // none while open or unreadable
};

MethodSessionStat lootSessionStatOf(const std::string& sessionID, const LootSessionTimes& times, std::int64_t lootGP,
                                    MethodSessionStat::MatchSource matchedVia, Instant now) {
    const auto span = std::chrono::duration<double>(times.endedAt.value_or(now) - times.startedAt).count();
    const double hours = std::max(span / 3600.0, kMinimumHours);
    return MethodSessionStat{sessionID, times.startedAt, hours, lootGP, perHour(lootGP, hours), matchedVia};
}

// A session's loot of several NPCs; an absurd sum is held at the edge.
std::int64_t addSessionLoot(std::int64_t total, std::int64_t more) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(total, more, &sum)) {
        return more > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::set<std::string> trimmedNpcNames(const std::vector<std::string>& npcNames) {
    std::set<std::string> names;
    for (const auto& name : npcNames) {
        const auto trimmed = whitespace::trim(name);
        if (!trimmed.empty()) {
            names.emplace(trimmed);
        }
    }
    return names;
}

// The profile's sessions that may count: learning ones never, and one whose
// start is no timestamp cannot be placed.
std::unordered_map<std::string, LootSessionTimes> countableLootSessions(sqlite::Connection& db,
                                                                        const std::string& profileID) {
    std::unordered_map<std::string, LootSessionTimes> sessions;
    auto rows = db.prepare("SELECT id, started_at, ended_at FROM session WHERE profile_id = ? AND kind != 'learning'");
    rows.bindAll(profileID);
    while (rows.step()) {
        const auto startedAt = DatabaseDateCoding::date(rows.text("started_at"));
        if (!startedAt) {
            continue;
        }
        const auto endText = rows.optionalText("ended_at");
        sessions.emplace(rows.text("id"),
                         LootSessionTimes{*startedAt, endText ? DatabaseDateCoding::date(*endText) : std::nullopt});
    }
    return sessions;
}

using NpcSessionLoot = std::unordered_map<std::string, std::vector<std::pair<std::string, std::int64_t>>>;

// Each NPC's loot per session, for all the names at once.
NpcSessionLoot npcSessionLoot(sqlite::Connection& db, const std::string& profileID,
                              const std::set<std::string>& names) {
    NpcSessionLoot loot;
    if (names.empty()) {
        return loot;
    }
    std::string placeholders;
    for (std::size_t index = 0; index < names.size(); ++index) {
        placeholders += index == 0 ? "?" : ", ?";
    }
    auto rows = db.prepare(
        "SELECT npc_name, session_id, SUM(COALESCE(value_gp, 0)) AS loot_gp FROM loot "
        "WHERE profile_id = ? AND session_id IS NOT NULL AND npc_name IN (" +
        placeholders + ") GROUP BY npc_name, session_id");
    int index = 0;
    rows.bind(++index, profileID);
    for (const auto& name : names) {
        rows.bind(++index, name);
    }
    while (rows.step()) {
        loot[rows.text("npc_name")].emplace_back(rows.text("session_id"), rows.int64("loot_gp"));
    }
    return loot;
}

// Each method's tagged sessions with all their loot. The labels drive the
// read: a player tags a few sessions, and walking every session to probe
// its label would cost a year of play per read. "+" keeps the profile test
// off the index: the session's own loot is one seek, where the NPC index
// would walk all of the profile's loot.
using TaggedSessionLoot = std::unordered_map<std::string, std::vector<std::pair<std::string, std::int64_t>>>;

TaggedSessionLoot taggedSessionLoot(sqlite::Connection& db, const std::string& profileID) {
    TaggedSessionLoot tagged;
    auto rows = db.prepare(
        "SELECT session_label.method_slug, s.id AS session_id, "
        "COALESCE((SELECT SUM(COALESCE(l.value_gp, 0)) FROM loot l "
        "WHERE l.session_id = s.id AND +l.profile_id = s.profile_id), 0) AS loot_gp "
        "FROM session_label CROSS JOIN session s ON s.id = session_label.session_id "
        "WHERE session_label.method_slug IS NOT NULL AND s.profile_id = ? AND s.kind != 'learning'");
    rows.bindAll(profileID);
    while (rows.step()) {
        tagged[rows.text("method_slug")].emplace_back(rows.text("session_id"), rows.int64("loot_gp"));
    }
    return tagged;
}

}  // namespace

std::vector<MethodSessionStat> LootSessionStatRows::stats(sqlite::Connection& db, const std::string& profileID,
                                                          const std::vector<std::string>& npcNames,
                                                          const std::optional<std::string>& methodSlug, Instant now) {
    return statsForMethods(db, profileID, {MethodLootQuery{methodSlug, npcNames}}, now).front();
}

std::vector<std::vector<MethodSessionStat>> LootSessionStatRows::statsForMethods(
    sqlite::Connection& db, const std::string& profileID, const std::vector<MethodLootQuery>& methods, Instant now) {
    const auto sessions = countableLootSessions(db, profileID);
    std::set<std::string> allNames;
    for (const auto& method : methods) {
        allNames.merge(trimmedNpcNames(method.npcNames));
    }
    const NpcSessionLoot loot = npcSessionLoot(db, profileID, allNames);
    const TaggedSessionLoot tagged = taggedSessionLoot(db, profileID);

    std::vector<std::vector<MethodSessionStat>> results;
    results.reserve(methods.size());
    for (const auto& method : methods) {
        std::map<std::string, MethodSessionStat> bySession;
        if (method.methodSlug) {
            if (const auto found = tagged.find(*method.methodSlug); found != tagged.end()) {
                for (const auto& [sessionID, gp] : found->second) {
                    if (const auto session = sessions.find(sessionID); session != sessions.end()) {
                        bySession.insert_or_assign(sessionID,
                                                   lootSessionStatOf(sessionID, session->second, gp,
                                                                     MethodSessionStat::MatchSource::manualTag, now));
                    }
                }
            }
        }
        std::unordered_map<std::string, std::int64_t> npcLoot;
        for (const auto& name : trimmedNpcNames(method.npcNames)) {
            if (const auto found = loot.find(name); found != loot.end()) {
                for (const auto& [sessionID, gp] : found->second) {
                    auto& total = npcLoot[sessionID];
                    total = addSessionLoot(total, gp);
                }
            }
        }
        for (const auto& [sessionID, gp] : npcLoot) {
            if (const auto found = sessions.find(sessionID); found != sessions.end()) {
                // A tagged session keeps its entry and its whole loot.
                bySession.try_emplace(sessionID, lootSessionStatOf(sessionID, found->second, gp,
                                                                   MethodSessionStat::MatchSource::npcLoot, now));
            }
        }
        std::vector<MethodSessionStat> stats;
        stats.reserve(bySession.size());
        for (auto& [sessionID, stat] : bySession) {
            stats.push_back(std::move(stat));
        }
        std::stable_sort(stats.begin(), stats.end(), [](const MethodSessionStat& a, const MethodSessionStat& b) {
            return a.startedAt < b.startedAt;
        });
        results.push_back(std::move(stats));
    }
    return results;
}

}  // namespace orvane
