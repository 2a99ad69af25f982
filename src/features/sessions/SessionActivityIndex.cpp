#include "features/sessions/SessionActivityIndex.h"

#include <algorithm>

#include "features/sessions/SessionTicker.h"

namespace orvane {

SessionActivityIndex::SessionActivityIndex(const std::vector<RawPlayerEvent>& events,
                                           const std::vector<LootRecord>& loot,
                                           const std::vector<DeathRecord>& deaths) {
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
    std::sort(killTimes_.begin(), killTimes_.end());
    for (const auto& record : loot) {
        if (record.sessionID) {
            lootValue_[*record.sessionID] += record.valueGP.value_or(0);
        }
    }
    for (const auto& record : deaths) {
        if (record.sessionID) {
            deathCount_[*record.sessionID] += 1;
        }
    }
}

SessionRowTotals SessionActivityIndex::totalsOf(const PlayerSession& session, Instant now) const {
    SessionRowTotals totals;
    const Instant windowEnd = session.endedAt.value_or(now);
    if (!killTimes_.empty() && windowEnd >= session.startedAt) {
        const auto first = std::lower_bound(killTimes_.begin(), killTimes_.end(), session.startedAt);
        const auto last = std::upper_bound(first, killTimes_.end(), windowEnd);
        totals.kills = last - first;
    }
    if (!lootValue_.empty()) {
        if (const auto value = lootValue_.find(session.id); value != lootValue_.end()) {
            totals.lootValueGP = value->second;
        }
    }
    if (!deathCount_.empty()) {
        if (const auto count = deathCount_.find(session.id); count != deathCount_.end()) {
            totals.deathCount = count->second;
        }
    }
    return totals;
}

}  // namespace orvane
