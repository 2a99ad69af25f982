/*
 * Sums kills per boss, loot value, deaths and length, for one session or for a list of them. Kills
 * are picked by time, with both ends of the session's window included, while loot and deaths are
 * matched by session id. The single-session path scans the lists once per call. The list path
 * first sorts the kills by time and totals loot and deaths by id, then looks each session up in
 * those. Both paths have to keep the same rules, or a session's sums would depend on which one was
 * called.
 */
#include "features/sessions/SessionTicker.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <unordered_map>

#include "events/PlayerEventDerivation.h"

namespace orvane {

namespace {

// Ignores ASCII case without building a folded copy: "Kill_Count" matches, while "KILL_COUNTS"
// already fails on its length. The length test also keeps the index below in range for both
// strings. An absent type never matches.
bool isKillCountType(const std::optional<std::string>& type) {
    constexpr std::string_view wanted = "KILL_COUNT";
    if (!type || type->size() != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        char c = (*type)[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c != wanted[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The type test comes first, so a payload is derived for kill counts only. A kill count event
// whose payload derives to no kill count is not a kill.
bool SessionTicker::isKill(const RawPlayerEvent& event) {
    return isKillCountType(event.type) && PlayerEventDerivation::derive(event.type, event.payloadJSON).killCount;
}

bool SessionTicker::isKill(const RawPlayerEvent& event, DerivedEventMemo& memo) {
    return isKillCountType(event.type) && memo.of(event).killCount;
}

// This memo lasts for one call only; a caller that sums the same events repeatedly can pass its
// own to the other overload.
SessionTickerStats SessionTicker::compute(const PlayerSession& session, const std::vector<RawPlayerEvent>& events,
                                          const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths,
                                          Instant now) {
    DerivedEventMemo memo;
    return compute(session, events, loot, deaths, now, memo);
}

SessionTickerStats SessionTicker::compute(const PlayerSession& session, const std::vector<RawPlayerEvent>& events,
                                          const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths,
                                          Instant now, DerivedEventMemo& memo) {
    // An open session has no end yet, so its window and its length run up to `now`.
    const Instant windowEnd = session.endedAt.value_or(now);

    SessionTickerStats stats;
    stats.sessionID = session.id;
    stats.startedAt = session.startedAt;

    // Maps a boss name to its index in `killTallies`. An index stays valid when the vector grows,
    // which a pointer into it might not.
    std::unordered_map<std::string, std::size_t> tallyIndex;
    for (const auto& event : events) {
        if (event.receivedAt < session.startedAt || event.receivedAt > windowEnd) {
            continue;
        }
        if (!isKillCountType(event.type)) {
            continue;
        }
        const auto& derived = memo.of(event);
        if (!derived.killCount) {
            continue;
        }
        // The size is read before the push, so a new boss gets the index it is about to occupy.
        // For kills A, B, A: A maps to 0, B maps to 1, and the second A finds 0, giving tallies A
        // 2 and B 1.
        auto [found, inserted] = tallyIndex.try_emplace(derived.killCount->bossName, stats.killTallies.size());
        if (inserted) {
            stats.killTallies.push_back({derived.killCount->bossName, 0});
        }
        stats.killTallies[found->second].count += 1;
    }

    for (const auto& record : loot) {
        // A record without a session id belongs to no session, and one without a value adds 0.
        if (record.sessionID && *record.sessionID == session.id) {
            stats.lootValueGP += record.valueGP.value_or(0);
        }
    }
    for (const auto& record : deaths) {
        if (record.sessionID && *record.sessionID == session.id) {
            stats.deathCount += 1;
        }
    }

    // An end before the start gives a negative span, which is stored as 0; the window test above
    // lets no event through in that case.
    const double seconds = std::chrono::duration<double>(windowEnd - session.startedAt).count();
    stats.durationSeconds = seconds > 0 ? seconds : 0;
    return stats;
}

std::unordered_map<std::string, SessionTickerStats> SessionTicker::computeEach(
    const std::vector<PlayerSessionSummary>& sessions, const std::vector<RawPlayerEvent>& events,
    const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths, Instant now) {
    // The kill counts among the events, by time, each with its place in the
    // given list so that tallies keep their first-kill order.
    struct Kill {
        Instant at;
        std::size_t order;
        std::string boss;
    };
    std::vector<Kill> kills;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& event = events[i];
        if (!isKillCountType(event.type)) {
            continue;
        }
        // Held by value, not through a memo, so that the boss name can be moved out of it.
        auto derived = PlayerEventDerivation::derive(event.type, event.payloadJSON);
        if (derived.killCount) {
            kills.push_back({event.receivedAt, i, std::move(derived.killCount->bossName)});
        }
    }
    // The binary search below relies on this order. Kills at equal times may land in any order
    // here, because each window is sorted by `order` again.
    std::sort(kills.begin(), kills.end(), [](const Kill& a, const Kill& b) { return a.at < b.at; });
    // Loot is totalled once for all session ids, so each session later needs a single lookup.
    std::unordered_map<std::string, std::int64_t> lootValue;
    for (const auto& record : loot) {
        if (record.sessionID) {
            lootValue[*record.sessionID] += record.valueGP.value_or(0);
        }
    }
    std::unordered_map<std::string, std::int64_t> deathCount;
    for (const auto& record : deaths) {
        if (record.sessionID) {
            deathCount[*record.sessionID] += 1;
        }
    }

    std::unordered_map<std::string, SessionTickerStats> each;
    each.reserve(sessions.size());
    // Reused across sessions to save allocations. It points into `kills`, which must not be
    // changed or reordered from here on.
    std::vector<const Kill*> inWindow;
    for (const auto& summary : sessions) {
        const auto& session = summary.session;
        const Instant windowEnd = session.endedAt.value_or(now);
        SessionTickerStats stats;
        stats.sessionID = session.id;
        stats.startedAt = session.startedAt;
        inWindow.clear();
        // Starts at the first kill not before the session's start and walks until one is past the
        // window, so kills outside are not visited one by one.
        auto kill = std::lower_bound(kills.begin(), kills.end(), session.startedAt,
                                     [](const Kill& k, Instant start) { return k.at < start; });
        for (; kill != kills.end() && kill->at <= windowEnd; ++kill) {
            inWindow.push_back(&*kill);
        }
        // Back to list order, as the tallies follow the given list and not time. With A at time 5
        // listed before B at time 3, the walk yields B, A and this sort restores A, B, as
        // `compute` would give.
        std::sort(inWindow.begin(), inWindow.end(), [](const Kill* a, const Kill* b) { return a->order < b->order; });
        std::unordered_map<std::string, std::size_t> tallyIndex;
        for (const Kill* k : inWindow) {
            auto [found, inserted] = tallyIndex.try_emplace(k->boss, stats.killTallies.size());
            if (inserted) {
                stats.killTallies.push_back({k->boss, 0});
            }
            stats.killTallies[found->second].count += 1;
        }
        // Looked up with `find`, so a session without loot keeps the default 0 and adds no entry
        // to the map.
        if (const auto value = lootValue.find(session.id); value != lootValue.end()) {
            stats.lootValueGP = value->second;
        }
        if (const auto count = deathCount.find(session.id); count != deathCount.end()) {
            stats.deathCount = count->second;
        }
        const double seconds = std::chrono::duration<double>(windowEnd - session.startedAt).count();
        stats.durationSeconds = seconds > 0 ? seconds : 0;
        // If two summaries share an id, the first one's stats stay, since `emplace` does not
        // overwrite.
        each.emplace(session.id, std::move(stats));
    }
    return each;
}

}  // namespace orvane
