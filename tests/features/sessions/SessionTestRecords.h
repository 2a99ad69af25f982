/*
 * Builds the sessions, events, loot and death records that the session tests feed to the code
 * under test. Every time goes through sessionTestInstant, so a test can write plain second offsets
 * and compare them with one another. The builders set just the fields they are given plus a fixed
 * profile id on sessions and events; whatever else a record holds keeps its default.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/sessions/PlayerSession.h"
#include "records/sessions/PlayerSessionSummary.h"

// Session records for the ticker, timeline and page tests; times are
// seconds after 2026-12-15 00:00 UTC.
namespace orvane::testing {

// Fractions and negative offsets are allowed, so 99.999 lands just before 100 and -60 a minute
// before the base. The cast cuts off whatever is finer than Instant's own tick.
inline Instant sessionTestInstant(double seconds) {
    return Instant{std::chrono::seconds(1'797'292'800)} +
           std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(seconds));
}

inline PlayerSession makeSession(std::string id, double start, std::optional<double> end,
                                 SessionKind kind = SessionKind::normal) {
    PlayerSession session;
    session.id = std::move(id);
    session.profileID = "profile";
    session.startedAt = sessionTestInstant(start);
    // Without an end, endedAt stays unset, which is how the tests express an open session.
    if (end) {
        session.endedAt = sessionTestInstant(*end);
    }
    session.kind = kind;
    return session;
}

inline PlayerSessionSummary makeSummary(std::string id, double start, std::optional<double> end,
                                        std::int64_t eventCount) {
    return {makeSession(std::move(id), start, end), eventCount};
}

inline RawPlayerEvent makeEventAt(std::string id, Instant at, std::optional<std::string> type, std::string payload) {
    RawPlayerEvent event;
    event.id = std::move(id);
    event.profileID = "profile";
    event.receivedAt = at;
    event.type = std::move(type);
    event.payloadJSON = std::move(payload);
    return event;
}

// The type argument sets only the event's own field; the payload says KILL_COUNT regardless, so a
// test can make the two disagree. The boss name goes into the JSON unescaped and must hold no
// quotes or backslashes.
inline RawPlayerEvent makeKillEvent(std::string id, double at, const std::string& boss, std::int64_t count,
                                    std::string type = "KILL_COUNT") {
    return makeEventAt(
        std::move(id), sessionTestInstant(at), std::move(type),
        R"({"type":"KILL_COUNT","extra":{"boss":")" + boss + R"(","count":)" + std::to_string(count) + "}}");
}

inline LootRecord makeLootRecord(std::string id, std::optional<std::string> sessionID, double at,
                                 std::optional<std::int64_t> valueGP, std::vector<DerivedLootItem> items = {}) {
    LootRecord record;
    record.id = std::move(id);
    record.sessionID = std::move(sessionID);
    record.at = sessionTestInstant(at);
    record.valueGP = valueGP;
    record.items = std::move(items);
    return record;
}

inline DeathRecord makeDeathRecord(std::string id, std::optional<std::string> sessionID, double at) {
    DeathRecord record;
    record.id = std::move(id);
    record.sessionID = std::move(sessionID);
    record.at = sessionTestInstant(at);
    return record;
}

}  // namespace orvane::testing
