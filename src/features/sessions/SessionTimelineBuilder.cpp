/*
 * Merges one session's events, loot and deaths into a single timeline. Events are chosen by time
 * and can each yield several entries, while loot and deaths are chosen by session id and yield one
 * each. Everything is appended source by source and sorted once at the end.
 */
#include "features/sessions/SessionTimelineBuilder.h"

#include <algorithm>


namespace orvane {

// Testing the summary for emptiness puts the separator between items only; no items give an empty
// string.
std::string SessionTimelineBuilder::itemSummary(const std::vector<DerivedLootItem>& items) {
    std::string summary;
    for (const auto& item : items) {
        if (!summary.empty()) {
            summary += ", ";
        }
        summary += std::to_string(item.quantity);
        summary += "x ";
        summary += item.name;
    }
    return summary;
}

std::vector<SessionTimelineEntry> SessionTimelineBuilder::build(const PlayerSession& session,
                                                                const std::vector<RawPlayerEvent>& events,
                                                                const std::vector<LootRecord>& loot,
                                                                const std::vector<DeathRecord>& deaths) {
    // This memo is dropped on return, so payloads derived here are not kept for a later build.
    DerivedEventMemo memo;
    return build(session, events, loot, deaths, memo);
}

std::vector<SessionTimelineEntry> SessionTimelineBuilder::build(const PlayerSession& session,
                                                                const std::vector<RawPlayerEvent>& events,
                                                                const std::vector<LootRecord>& loot,
                                                                const std::vector<DeathRecord>& deaths,
                                                                DerivedEventMemo& memo) {
    std::vector<SessionTimelineEntry> entries;
    for (const auto& event : events) {
        // Both ends are included. An open session has no upper limit here, so no current time is
        // needed.
        if (event.receivedAt < session.startedAt || (session.endedAt && event.receivedAt > *session.endedAt)) {
            continue;
        }
        const auto& derived = memo.of(event);
        // One event may give a kill entry, level-up entries, both or neither. The suffixes keep
        // their ids apart: an event "e1" gives "e1-kc" and "e1-level-Attack".
        if (derived.killCount) {
            const auto& kc = *derived.killCount;
            entries.push_back({event.id + "-kc", event.receivedAt,
                               SessionTimelineKill{kc.bossName, kc.count, kc.seconds, kc.isPersonalBest}});
        }
        for (const auto& level : derived.levels) {
            entries.push_back({event.id + "-level-" + level.skill, event.receivedAt,
                               SessionTimelineLevelUp{level.skill, level.level}});
        }
    }
    for (const auto& record : loot) {
        // Records without a session id are left out, and the record's time is not checked against
        // the session's window.
        if (record.sessionID && *record.sessionID == session.id) {
            entries.push_back(
                {record.id, record.at, SessionTimelineLoot{record.npcName, record.valueGP, itemSummary(record.items)}});
        }
    }
    for (const auto& record : deaths) {
        if (record.sessionID && *record.sessionID == session.id) {
            entries.push_back(
                {record.id, record.at, SessionTimelineDeath{record.killer, record.location, record.valueLostGP}});
        }
    }
    // Stable, so entries at the same time keep the order they were appended in: events in list
    // order, each kill before its level-ups, then loot, then deaths.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SessionTimelineEntry& a, const SessionTimelineEntry& b) { return a.at > b.at; });
    return entries;
}

}  // namespace orvane
