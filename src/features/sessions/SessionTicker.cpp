#include "features/sessions/SessionTicker.h"

#include <chrono>
#include <string_view>
#include <unordered_map>

#include "events/PlayerEventDerivation.h"

namespace orvane {

namespace {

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

SessionTickerStats SessionTicker::compute(const PlayerSession& session, const std::vector<RawPlayerEvent>& events,
                                          const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths,
                                          Instant now) {
    const Instant windowEnd = session.endedAt.value_or(now);

    SessionTickerStats stats;
    stats.sessionID = session.id;
    stats.startedAt = session.startedAt;

    std::unordered_map<std::string, std::size_t> tallyIndex;
    for (const auto& event : events) {
        if (event.receivedAt < session.startedAt || event.receivedAt > windowEnd) {
            continue;
        }
        if (!isKillCountType(event.type)) {
            continue;
        }
        auto derived = PlayerEventDerivation::derive(event.type, event.payloadJSON);
        if (!derived.killCount) {
            continue;
        }
        auto [found, inserted] = tallyIndex.try_emplace(derived.killCount->bossName, stats.killTallies.size());
        if (inserted) {
            stats.killTallies.push_back({derived.killCount->bossName, 0});
        }
        stats.killTallies[found->second].count += 1;
    }

    for (const auto& record : loot) {
        if (record.sessionID && *record.sessionID == session.id) {
            stats.lootValueGP += record.valueGP.value_or(0);
        }
    }
    for (const auto& record : deaths) {
        if (record.sessionID && *record.sessionID == session.id) {
            stats.deathCount += 1;
        }
    }

    const double seconds = std::chrono::duration<double>(windowEnd - session.startedAt).count();
    stats.durationSeconds = seconds > 0 ? seconds : 0;
    return stats;
}

}  // namespace orvane
