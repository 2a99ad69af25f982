/*
 * Gathers recent events, loot and deaths into sorted kill times and sums per session id, from
 * which a row's totals are read. Kills are matched to a session by time, loot and deaths by id, so
 * a kill counts for each session whose span holds it. The earliest moment counted is tracked along
 * the way, for callers that want to skip older sessions.
 */
#include "features/sessions/SessionActivityIndex.h"

#include <algorithm>

#include "features/sessions/SessionTicker.h"

namespace orvane {

SessionActivityIndex::SessionActivityIndex(const std::vector<RawPlayerEvent>& events,
                                           const std::vector<LootRecord>& loot,
                                           const std::vector<DeathRecord>& deaths) {
    // This memo lasts for one build; a caller that indexes repeatedly can pass its own.
    DerivedEventMemo memo;
    *this = SessionActivityIndex(events, loot, deaths, memo);
}

SessionActivityIndex::SessionActivityIndex(const std::vector<RawPlayerEvent>& events,
                                           const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths,
                                           DerivedEventMemo& memo) {
    for (const auto& event : events) {
        if (SessionTicker::isKill(event, memo)) {
            killTimes_.push_back(event.receivedAt);
        }
    }
    // The binary searches in totalsOf depend on this order.
    std::sort(killTimes_.begin(), killTimes_.end());
    if (!killTimes_.empty()) {
        earliestCounted_ = killTimes_.front();
    }
    for (const auto& record : loot) {
        if (record.sessionID) {
            byID_[*record.sessionID].lootValueGP += record.valueGP.value_or(0);
            earliestCounted_ = std::min(earliestCounted_, record.at);
        }
    }
    for (const auto& record : deaths) {
        if (record.sessionID) {
            byID_[*record.sessionID].deathCount += 1;
            earliestCounted_ = std::min(earliestCounted_, record.at);
        }
    }
}

SessionRowTotals SessionActivityIndex::totalsOf(const PlayerSession& session, Instant now) const {
    SessionRowTotals totals;
    const Instant windowEnd = session.endedAt.value_or(now);
    // Most of years of sessions lie before every kill the recent lists hold.
    if (!killTimes_.empty() && windowEnd >= session.startedAt && windowEnd >= killTimes_.front() &&
        session.startedAt <= killTimes_.back()) {
        // Both ends of the span count: with kills at 10, 20, 20 and 30, a session from 20 to 30
        // takes positions 1 up to 4, which is 3 kills.
        const auto first = std::lower_bound(killTimes_.begin(), killTimes_.end(), session.startedAt);
        const auto last = std::upper_bound(first, killTimes_.end(), windowEnd);
        totals.kills = last - first;
    }
    if (!byID_.empty()) {
        if (const auto found = byID_.find(session.id); found != byID_.end()) {
            totals.lootValueGP = found->second.lootValueGP;
            totals.deathCount = found->second.deathCount;
        }
    }
    return totals;
}

}  // namespace orvane
