#include "storage/player/EventIngest.h"

#include <exception>

#include "storage/player/AttemptTelemetryRows.h"
#include "storage/player/DerivedWriteRows.h"
#include "storage/player/EventRows.h"
#include "storage/player/SessionRows.h"
#include "storage/player/StoredValue.h"
#include "storage/sqlite/Savepoint.h"

namespace orvane {

bool EventIngest::inSavepoint(sqlite::Connection& db, const char* name, const std::function<void()>& step) {
    sqlite::Savepoint savepoint(db, name);
    try {
        step();
    } catch (const std::exception&) {
        savepoint.rollback();
        return false;
    }
    savepoint.release();
    return true;
}

IngestedEvent EventIngest::ingest(sqlite::Connection& db, PlayerEventSource source, const std::string& payloadJSON,
                                  const ParsedPlayerEvent& parsed, Instant receivedAt, const std::string& newID,
                                  const CATaskNameMap& caTaskNameMap, Instant now) {
    auto profileID = EventRows::matchProfileID(db, parsed.rsn);
    if (auto stored = EventRows::findStored(db, source, parsed.externalID)) {
        return IngestedEvent{std::move(*stored), false, std::nullopt, std::nullopt, std::nullopt};
    }
    // Returned as a read gives it back, so a list it joins matches a reread.
    const auto storedAt = StoredValue::parseDate(StoredValue::text(receivedAt));
    const RawPlayerEvent event{newID,       std::move(profileID), source,      parsed.externalID,   storedAt,
                               parsed.type, parsed.rsn,           payloadJSON, parsed.hasParseError};
    // Stored as derived: its derived writes share this transaction, and the
    // mark goes on only when they fail (so a post writes no more for it).
    EventRows::insert(db, event);

    // Derived work never fails the ingest; a session rebuild that failed
    // leaves the other derived writes for later, as they need its sessions.
    std::optional<PlayerSessionChange> sessionChange;
    std::optional<IngestedEvent::DerivedRows> derivedRows;
    const bool sessionsBuilt = !event.profileID || inSavepoint(db, "session_rebuild", [&] {
        sessionChange = SessionRows::rebuildAfterEvent(db, *event.profileID, event.id, event.receivedAt, now);
    });
    if (sessionsBuilt) {
        IngestedEvent::DerivedRows written;
        if (inSavepoint(db, "derived_writes", [&] { written = DerivedWriteRows::apply(db, event, caTaskNameMap); })) {
            derivedRows = std::move(written);
        }
    } else {
        sessionChange.reset();
    }
    if (!derivedRows) {
        DerivedWriteRows::setPending(db, event.id, true);
    }
    inSavepoint(db, "attempt_telemetry", [&] { AttemptTelemetryRows::recordAttemptEvent(db, event); });
    // The commit's change count is the queue's to give.
    return IngestedEvent{event, true, std::move(sessionChange), std::move(derivedRows), std::nullopt};
}

std::int64_t EventIngest::rematch(sqlite::Connection& db, const std::string& normalizedRSN,
                                  const std::string& profileID, const CATaskNameMap& caTaskNameMap, Instant now) {
    auto events = EventRows::fetchUnmatched(db, normalizedRSN);
    if (events.empty()) {
        return 0;
    }
    for (auto& event : events) {
        EventRows::setProfile(db, event.id, profileID);
        event.profileID = profileID;
    }
    if (!inSavepoint(db, "session_rebuild", [&] { SessionRows::rebuild(db, profileID, now); })) {
        return static_cast<std::int64_t>(events.size());
    }
    // Oldest first, so counts and levels arrive in the order they were reached.
    for (const auto& event : events) {
        inSavepoint(db, "derived_writes", [&] {
            if (DerivedWriteRows::isPending(db, event.id)) {
                DerivedWriteRows::apply(db, event, caTaskNameMap);
                DerivedWriteRows::setPending(db, event.id, false);
            } else {
                DerivedWriteRows::applyAfterMatching(db, event, caTaskNameMap);
            }
        });
        inSavepoint(db, "attempt_telemetry", [&] { AttemptTelemetryRows::recordAttemptEvent(db, event); });
    }
    return static_cast<std::int64_t>(events.size());
}

}  // namespace orvane
