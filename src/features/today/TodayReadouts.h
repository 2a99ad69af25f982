#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/DerivedEventMemo.h"
#include "events/EncounterCatalog.h"
#include "events/RawPlayerEvent.h"
#include "features/mistakes/WeaknessSuggestion.h"
#include "features/sessions/SessionTickerStats.h"
#include "foundation/Instant.h"
#include "records/attempts/AttemptDetail.h"
#include "records/captures/GearSnapshotItem.h"
#include "records/content/GameItem.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "records/routines/PlayerRoutine.h"
#include "records/sessions/PlayerSessionSummary.h"
#include "records/timers/GrowTimer.h"
#include "sim/SimResult.h"

namespace orvane {

// What the Today page, the tray item, the mini panel and a few other screens
// read off the model's published lists. Pure: every call recomputes from the
// lists it is given, which keep the model's order (newest first where the
// model publishes newest first).
class TodayReadouts {
public:
    TodayReadouts() = delete;

    // The practice suggestion of the weakness profile, scoped to the
    // encounter of the latest attempt (the earlier entry on a tie).
    static std::optional<WeaknessSuggestion> weaknessSuggestion(const std::vector<AttemptDetail>& attemptDetails,
                                                                const std::vector<MistakeEvent>& mistakeEvents,
                                                                const std::vector<SimResult>& simResults,
                                                                const std::vector<MistakeKindDef>& mistakeKinds,
                                                                const EncounterCatalog& encounters);

    // Slugs of the worn items and of the banked ones. The bank is the first
    // "BANK_SNAPSHOT" among the recent events; without one there, the newest
    // stored bank snapshot's item ids (none when nothing is stored). Nothing
    // when neither a bank nor any gear was captured.
    static std::optional<std::set<std::string>> capturedOwnedItemSlugs(
        const std::vector<GearSnapshotItem>& latestGearItems, bool hasGearSnapshot,
        const std::vector<RawPlayerEvent>& recentEvents,
        const std::optional<std::vector<std::int64_t>>& storedBankItemIDs, const std::vector<GameItem>& items);

    // The first open session of the list drives the ticker.
    static std::optional<SessionTickerStats> currentSessionTicker(const std::vector<PlayerSessionSummary>& sessions,
                                                                  const std::vector<RawPlayerEvent>& recentEvents,
                                                                  const std::vector<LootRecord>& loot,
                                                                  const std::vector<DeathRecord>& deaths, Instant now);
    // The same, each payload read through `memo`.
    static std::optional<SessionTickerStats> currentSessionTicker(const std::vector<PlayerSessionSummary>& sessions,
                                                                  const std::vector<RawPlayerEvent>& recentEvents,
                                                                  const std::vector<LootRecord>& loot,
                                                                  const std::vector<DeathRecord>& deaths, Instant now,
                                                                  DerivedEventMemo& memo);

    // The newest death while it is at most four graves old (a future date
    // counts) and not dismissed; older deaths are never offered.
    static std::optional<DeathRecord> graveAssistantDeath(const std::vector<DeathRecord>& deaths,
                                                          std::int64_t graveMinutes,
                                                          const std::optional<std::string>& dismissedDeathID,
                                                          Instant now);
    // Minutes beyond this read as this: the window then still fits the clock's range.
    static constexpr std::int64_t maximumGraveMinutes = 1'000'000;

    static std::vector<GrowTimer> activeGrowTimers(const std::vector<GrowTimer>& growTimers);
    // The earliest `readyAt` among the active timers; the earlier entry on a tie.
    static std::optional<GrowTimer> soonestActiveGrowTimer(const std::vector<GrowTimer>& growTimers);
    // Routines neither manual, archived nor complete for their run, in the given order.
    static std::vector<PlayerRoutine> dueRoutines(const std::vector<PlayerRoutine>& routines);
    // "Ready" once the soonest active timer is due, else its countdown;
    // nothing without an active timer.
    static std::optional<std::string> menuBarCountdownText(const std::vector<GrowTimer>& growTimers, Instant at);
};

}  // namespace orvane
