/*
 * Derives small answers for the Today page and other screens by scanning the lists passed in,
 * returning copies or nothing. The bank event, the open session and the newest death are taken as
 * the first match or first entry, so those results depend on the caller's order. The latest
 * attempt and the soonest timer are found by comparing dates and need no sorting. The tray
 * countdown builds on the soonest timer, and the ticker has a second form that reads through a
 * memo the caller keeps.
 */
#include "features/today/TodayReadouts.h"

#include <algorithm>
#include <chrono>

#include "features/bank/BankSnapshotParser.h"
#include "features/mistakes/WeaknessSuggestionBuilder.h"
#include "features/sessions/SessionTicker.h"
#include "features/tray/MenuBarCountdown.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

// Upper-cased as text; plain ASCII skips the Unicode library, which matters
// over three hundred events read on every publish.
bool todayIsBankSnapshotType(const std::optional<std::string>& type) {
    constexpr std::string_view wanted = "BANK_SNAPSHOT";
    const std::string_view text = type ? std::string_view(*type) : std::string_view();
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // as ASCII. Other text needs the full conversion because some non-ASCII letters upper-case to
    // ASCII ones, such as the long s to S.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        return unicodeUppercased(text) == wanted;
    }
    // The sizes are compared first because `std::equal` reads as many characters of `wanted` as
    // `text` holds. A missing type is an empty text and fails here.
    return text.size() == wanted.size() && std::equal(text.begin(), text.end(), wanted.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
           });
}

}  // namespace

std::optional<WeaknessSuggestion> TodayReadouts::weaknessSuggestion(const std::vector<AttemptDetail>& attemptDetails,
                                                                    const std::vector<MistakeEvent>& mistakeEvents,
                                                                    const std::vector<SimResult>& simResults,
                                                                    const std::vector<MistakeKindDef>& mistakeKinds,
                                                                    const EncounterCatalog& encounters) {
    std::optional<std::string> scope;
    std::optional<std::string> encounterName;
    const AttemptDetail* latest = nullptr;
    for (const auto& detail : attemptDetails) {
        // Points into the caller's list, so no attempt is copied; the strict comparison leaves the
        // first of two equal start times in place.
        if (!latest || detail.attempt.startedAt > latest->attempt.startedAt) {
            latest = &detail;
        }
    }
    if (latest) {
        scope = latest->attempt.encounterSlug;
        for (const auto& encounter : encounters.encounters) {
            // An encounter the catalog does not list still sets the scope by its slug, only
            // without a name.
            if (encounter.slug == *scope) {
                encounterName = encounter.title;
                break;
            }
        }
    }
    if (mistakeKinds.empty()) {
        return std::nullopt;
    }
    // A kind listed twice would be measured twice.
    std::vector<MistakeKindDef> kinds;
    std::set<std::string> seen;
    for (const auto& kind : mistakeKinds) {
        // The insert reports whether the id was new, so the first definition of a repeated id is
        // kept and the order of the kinds is preserved.
        if (seen.insert(kind.id).second) {
            kinds.push_back(kind);
        }
    }
    return WeaknessSuggestionBuilder::todaySuggestion(mistakeEvents, attemptDetails, simResults, kinds, scope,
                                                      encounterName);
}

std::optional<std::set<std::string>> TodayReadouts::capturedOwnedItemSlugs(
    const std::vector<GearSnapshotItem>& latestGearItems, bool hasGearSnapshot,
    const std::vector<RawPlayerEvent>& recentEvents, const std::optional<std::vector<std::int64_t>>& storedBankItemIDs,
    const std::vector<GameItem>& items) {
    // Worn and banked items meet in one set, so an item that is both counts once.
    std::set<std::int64_t> ids;
    for (const auto& item : latestGearItems) {
        ids.insert(item.itemID);
    }
    bool parsedBank = false;
    const auto bankEvent = std::find_if(recentEvents.begin(), recentEvents.end(), [](const RawPlayerEvent& event) {
        return todayIsBankSnapshotType(event.type);
    });
    // The stored ids stand in only when no bank event is among the recent ones. A bank event whose
    // payload does not parse adds nothing, and the answer then rests on the gear alone.
    if (bankEvent != recentEvents.end()) {
        if (const auto parsed = BankSnapshotParser::parseItems(bankEvent->payloadJSON)) {
            parsedBank = true;
            for (const auto& line : parsed->items) {
                ids.insert(line.itemID);
            }
        }
    } else if (storedBankItemIDs) {
        // Three hundred newer events must not turn banked gear into gear to buy.
        parsedBank = true;
        ids.insert(storedBankItemIDs->begin(), storedBankItemIDs->end());
    }
    // A bank or gear capture that held no items gives an empty set, meaning nothing is owned;
    // without any capture the result is nullopt, meaning it is not known.
    if (!parsedBank && !hasGearSnapshot) {
        return std::nullopt;
    }
    // One pass over the pack without building an index of it: the owned ids
    // are few, the items many. The first item of a repeated id wins.
    std::set<std::string> slugs;
    for (const auto& item : items) {
        // Erasing a matched id does two jobs: a later item with the same id no longer matches, and
        // an empty set ends the scan. With ids 10 and 20 and items 10, 10, 20, 30, the second 10
        // is skipped and 30 is not visited.
        if (ids.erase(item.id) > 0) {
            slugs.insert(item.slug);
            if (ids.empty()) {
                break;
            }
        }
    }
    return slugs;
}

std::optional<SessionTickerStats> TodayReadouts::currentSessionTicker(const std::vector<PlayerSessionSummary>& sessions,
                                                                      const std::vector<RawPlayerEvent>& recentEvents,
                                                                      const std::vector<LootRecord>& loot,
                                                                      const std::vector<DeathRecord>& deaths,
                                                                      Instant now) {
    const auto open = std::find_if(sessions.begin(), sessions.end(),
                                   [](const PlayerSessionSummary& summary) { return summary.session.isOpen(); });
    if (open == sessions.end()) {
        return std::nullopt;
    }
    return SessionTicker::compute(open->session, recentEvents, loot, deaths, now);
}

std::optional<SessionTickerStats> TodayReadouts::currentSessionTicker(const std::vector<PlayerSessionSummary>& sessions,
                                                                      const std::vector<RawPlayerEvent>& recentEvents,
                                                                      const std::vector<LootRecord>& loot,
                                                                      const std::vector<DeathRecord>& deaths, Instant now,
                                                                      DerivedEventMemo& memo) {
    const auto open = std::find_if(sessions.begin(), sessions.end(),
                                   [](const PlayerSessionSummary& summary) { return summary.session.isOpen(); });
    if (open == sessions.end()) {
        return std::nullopt;
    }
    // The memo is trimmed to the current events before the ticker reads through it, and only when
    // a session is open; a call without one leaves the memo untouched.
    memo.keepOnly(recentEvents);
    return SessionTicker::compute(open->session, recentEvents, loot, deaths, now, memo);
}

std::optional<DeathRecord> TodayReadouts::graveAssistantDeath(const std::vector<DeathRecord>& deaths,
                                                              std::int64_t graveMinutes,
                                                              const std::optional<std::string>& dismissedDeathID,
                                                              Instant now) {
    if (deaths.empty()) {
        return std::nullopt;
    }
    const auto& newest = deaths.front();
    // Only the first entry is considered, so dismissing the newest death does not bring up the one
    // before it. An empty `dismissedDeathID` equals no id.
    if (dismissedDeathID == newest.id) {
        return std::nullopt;
    }
    // Four graves; the minutes are clamped so the window cannot overflow.
    const auto minutes = std::clamp<std::int64_t>(graveMinutes, 0, maximumGraveMinutes);
    // A grave of 15 minutes gives 15 * 60 * 4 = 3600 seconds, so the death is offered for an hour,
    // its end included. Negative minutes count as 0.
    const auto window = std::chrono::seconds(minutes * 60 * 4);
    // A death dated after `now` gives a negative age, which is within any window.
    if (now - newest.at <= std::chrono::duration_cast<Instant::duration>(window)) {
        return newest;
    }
    return std::nullopt;
}

// Readiness plays no part: a timer past its `readyAt` stays active until it is dismissed.
std::vector<GrowTimer> TodayReadouts::activeGrowTimers(const std::vector<GrowTimer>& growTimers) {
    std::vector<GrowTimer> active;
    std::copy_if(growTimers.begin(), growTimers.end(), std::back_inserter(active),
                 [](const GrowTimer& timer) { return !timer.isDismissed; });
    return active;
}

std::optional<GrowTimer> TodayReadouts::soonestActiveGrowTimer(const std::vector<GrowTimer>& growTimers) {
    const GrowTimer* soonest = nullptr;
    for (const auto& timer : growTimers) {
        // Dismissal is tested first so that a dismissed timer cannot hide a later active one; only
        // the winner is copied, after the loop.
        if (!timer.isDismissed && (!soonest || timer.readyAt < soonest->readyAt)) {
            soonest = &timer;
        }
    }
    if (!soonest) {
        return std::nullopt;
    }
    return *soonest;
}

// Copies the routines that pass, so the result stays valid when the model's list changes.
std::vector<PlayerRoutine> TodayReadouts::dueRoutines(const std::vector<PlayerRoutine>& routines) {
    std::vector<PlayerRoutine> due;
    std::copy_if(routines.begin(), routines.end(), std::back_inserter(due), [](const PlayerRoutine& routine) {
        // The model publishes no archived routine; one handed in anyway is never due.
        return !routine.isArchived && routine.cadence != RoutineCadence::manual && !routine.isCompleteForRun;
    });
    return due;
}

std::optional<std::string> TodayReadouts::menuBarCountdownText(const std::vector<GrowTimer>& growTimers, Instant at) {
    const auto soonest = soonestActiveGrowTimer(growTimers);
    if (!soonest) {
        return std::nullopt;
    }
    const double seconds = std::chrono::duration<double>(soonest->readyAt - at).count();
    // An overdue timer is also the soonest, so the text stays "Ready" until that timer is
    // dismissed, even while others still run. Fractions are kept, so 0.4 seconds left still goes
    // to the countdown formatter.
    if (seconds <= 0) {
        return std::string("Ready");
    }
    return formatMenuBarCountdown(seconds);
}

}  // namespace orvane
