#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/Sessionizer.h"
#include "foundation/Instant.h"
#include "records/sessions/PlayerSessionChange.h"
#include "records/sessions/PlayerSessionSummary.h"
#include "records/sessions/SessionKind.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL of `session` and the rebuild that cuts a profile's sessions from its
// event times, run inside the caller's transaction.
class SessionRows {
public:
    // Latest start first, each with the number of the profile's events in
    // its span, as stored when the span was last written.
    static std::vector<PlayerSessionSummary> fetch(sqlite::Connection& db, const std::string& profileID);
    // An unknown id changes nothing.
    static void setKind(sqlite::Connection& db, const std::string& id, SessionKind kind);
    // The latest-starting session whose span holds the instant (open ones reach forever).
    static std::optional<std::string> sessionID(sqlite::Connection& db, const std::string& profileID, Instant covering);

    // Recomputes every session of the profile from all its event times.
    static void rebuild(sqlite::Connection& db, const std::string& profileID, Instant now);
    // The same result as rebuild after one new event, touching only the
    // sessions within reach of its time and the profile's latest session.
    // Falls back to rebuild when the stored sessions are not what a rebuild
    // leaves, and then reports no change: every session may have moved.
    static std::optional<PlayerSessionChange> rebuildAfterEvent(sqlite::Connection& db, const std::string& profileID,
                                                                const std::string& eventID, Instant receivedAt,
                                                                Instant now);
    // Closes the latest session, when open, at the profile's last event once
    // `now` is more than the gap past that event: what a rebuild at `now`
    // leaves. Stored sessions a rebuild would not leave are left for one.
    static bool closeIdle(sqlite::Connection& db, const std::string& profileID, Instant now);

private:
    struct ExistingSession {
        std::string id;
        Instant startedAt;
        std::optional<Instant> endedAt;
        SessionKind kind = SessionKind::normal;
        std::int64_t eventCount = 0;
    };
    struct FinalSession {
        std::string id;
        Instant startedAt;
        std::optional<Instant> endedAt;
        SessionKind kind = SessionKind::normal;
        // Known without counting: the stored count and the one new event.
        std::optional<std::int64_t> eventCount;
    };

    struct Reconciled {
        std::vector<std::string> removedIDs;
        std::vector<std::string> writtenIDs;
    };

    static PlayerSessionSummary readSummary(const sqlite::Statement& rows);
    static std::vector<ExistingSession> readExisting(sqlite::Statement& rows);
    // The profile's events within a session's stored bounds, both ends
    // bounded where it has an end: one range of event_profile_received.
    static std::int64_t countEvents(sqlite::Connection& db, const std::string& profileID, const std::string& startedAt,
                                    const std::optional<std::string>& endedAt);
    // Matches boundaries to stored sessions, deletes the stored ones left
    // over and writes the rest with their event counts; merged sessions hand
    // their rows to the survivor. With `addedAt`, the one event stored since
    // the sessions were written: a session that only grows by it is not
    // counted again (a count reads every event of the session, and a long
    // import into one session made that quadratic).
    static Reconciled reconcile(sqlite::Connection& db, const std::string& profileID,
                                const std::vector<Sessionizer::Boundary>& boundaries,
                                const std::vector<ExistingSession>& existing,
                                std::optional<Instant> addedAt = std::nullopt);
    static void mergeInto(sqlite::Connection& db, const ExistingSession& vanished, const std::string& survivorID);
};

}  // namespace orvane
