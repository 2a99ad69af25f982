/*
 * Cuts a profile's event times into sessions and keeps the stored session rows in step with them.
 * A full rebuild reads all the event times, while the path for one new event looks only at nearby
 * sessions; both produce boundaries and hand them to reconcile, which matches them to stored rows
 * so that ids, kinds and linked rows carry over. An idle session can also be closed without a new
 * event. Times are compared in SQL as text, so their text order has to follow time order. A
 * session without an end is open, and only the latest may be.
 */
#include "storage/player/SessionRows.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <string_view>
#include <unordered_map>

#include "foundation/RandomUuid.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/RowCount.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// The full rebuild, the merge after one event and the idle check share this threshold, in seconds,
// so that they agree on where a session ends. A pause exactly as long as the gap still belongs to
// the session in the comparisons below.
constexpr double kGap = Sessionizer::defaultGapThreshold;

// Gives fractional seconds, and a negative number when `later` is in fact earlier; such a value
// passes the `<= kGap` tests, so an event ahead of `now` keeps its session open.
double secondsBetween(Instant earlier, Instant later) { return std::chrono::duration<double>(later - earlier).count(); }

// An unknown kind throws instead of falling back to normal, so one such row makes the whole read
// that meets it fail.
SessionKind decodeKind(const std::string& text) {
    const auto kind = fromString<SessionKind>(text);
    if (!kind) {
        throw PlayerDatabaseError::invalidStoredValue("session kind", text);
    }
    return *kind;
}

// A stored time that does not parse takes no part in sessions.
std::optional<Instant> parsedTime(const std::string& text) {
    try {
        return StoredValue::parseDate(text);
    } catch (const PlayerDatabaseError&) {
        return std::nullopt;
    }
}

constexpr const char* kSelectSession = "SELECT id, profile_id, started_at, ended_at, kind, event_count FROM session ";

}  // namespace

PlayerSessionSummary SessionRows::readSummary(const sqlite::Statement& rows) {
    PlayerSession session{rows.text("id"), rows.text("profile_id"), StoredValue::date(rows, "started_at"),
                          StoredValue::optionalDate(rows, "ended_at"), decodeKind(rows.text("kind"))};
    return {std::move(session), rows.int64("event_count")};
}

std::vector<SessionRows::ExistingSession> SessionRows::readExisting(sqlite::Statement& rows) {
    std::vector<ExistingSession> sessions;
    while (rows.step()) {
        sessions.push_back({rows.text("id"), StoredValue::date(rows, "started_at"),
                            StoredValue::optionalDate(rows, "ended_at"), decodeKind(rows.text("kind")),
                            rows.int64("event_count")});
    }
    return sessions;
}

std::vector<PlayerSessionSummary> SessionRows::fetch(sqlite::Connection& db, const std::string& profileID) {
    auto rows = db.prepare(std::string(kSelectSession) + "WHERE profile_id = ? ORDER BY started_at DESC");
    rows.bindAll(profileID);
    std::vector<PlayerSessionSummary> summaries;
    while (rows.step()) {
        summaries.push_back(readSummary(rows));
    }
    return summaries;
}

std::int64_t SessionRows::countEvents(sqlite::Connection& db, const std::string& profileID,
                                      const std::string& startedAt, const std::optional<std::string>& endedAt) {
    // An open session has no upper bound, so it uses the statement with two parameters and the
    // third is never bound. Both bounds are inclusive, which counts the first and last events of
    // the session. COUNT gives one row even when nothing matches, so the single step is enough.
    auto counted = db.prepare(endedAt ? "SELECT COUNT(*) FROM event WHERE profile_id = ? "
                                        "AND received_at >= ? AND received_at <= ?"
                                      : "SELECT COUNT(*) FROM event WHERE profile_id = ? AND received_at >= ?");
    counted.bind(1, profileID);
    counted.bind(2, startedAt);
    if (endedAt) {
        counted.bind(3, *endedAt);
    }
    counted.step();
    return counted.int64(0);
}

void SessionRows::setKind(sqlite::Connection& db, const std::string& id, SessionKind kind) {
    db.prepare("UPDATE session SET kind = ? WHERE id = ?").bindAll(toString(kind), id).run();
}

std::optional<std::string> SessionRows::sessionID(sqlite::Connection& db, const std::string& profileID,
                                                  Instant covering) {
    const auto at = StoredValue::text(covering);
    // The same instant is bound twice, once against each end of the span. Both ends are inclusive,
    // so an event that starts or ends a session is covered by it.
    auto row = db.prepare(
        "SELECT id FROM session WHERE profile_id = ? AND started_at <= ? "
        "AND (ended_at IS NULL OR ended_at >= ?) ORDER BY started_at DESC LIMIT 1");
    row.bindAll(profileID, at, at);
    if (!row.step()) {
        return std::nullopt;
    }
    return row.text(0);
}

void SessionRows::rebuild(sqlite::Connection& db, const std::string& profileID, Instant now) {
    std::vector<Instant> times;
    auto eventRows = db.prepare("SELECT received_at FROM event WHERE profile_id = ? ORDER BY received_at");
    eventRows.bindAll(profileID);
    while (eventRows.step()) {
        if (const auto time = parsedTime(eventRows.text(0))) {
            times.push_back(*time);
        }
    }
    auto sessionRows = db.prepare(std::string(kSelectSession) + "WHERE profile_id = ? ORDER BY started_at");
    sessionRows.bindAll(profileID);
    // The stored sessions are read into memory in full before reconcile starts to delete and
    // update rows of the same table.
    const auto existing = readExisting(sessionRows);
    reconcile(db, profileID, Sessionizer::sessionize(std::move(times), now, kGap), existing);
}

std::optional<PlayerSessionChange> SessionRows::rebuildAfterEvent(sqlite::Connection& db, const std::string& profileID,
                                                                  const std::string& eventID, Instant receivedAt,
                                                                  Instant now) {
    // The stored form is what a rebuild reads back.
    const auto t = StoredValue::parseDate(StoredValue::text(receivedAt));
    // The gap is a floating-point number of seconds, so it is cast to the clock's own duration
    // before being added to or taken from a time.
    const auto reach = std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(kGap));

    // The latest of the profile's other events: the last event of its open session.
    std::optional<Instant> latestBefore;
    auto latest = db.prepare(
        "SELECT received_at FROM event WHERE profile_id = ? AND id <> ? "
        "ORDER BY received_at DESC");
    // The new event is already stored and has to be left out here. Otherwise, when it is the
    // newest, it would become `latestBefore`, and a closed latest session ending at the previous
    // event would look inconsistent and force a full rebuild.
    latest.bindAll(profileID, eventID);
    while (!latestBefore && latest.step()) {
        latestBefore = parsedTime(latest.text(0));
    }

    // Stored sessions never overlap, so those within reach of the new time are
    // the ones starting within reach and the last one starting before; the
    // latest one is read too, as only it can be open.
    const auto lower = StoredValue::text(t - reach);
    const auto upper = StoredValue::text(t + reach);
    std::vector<ExistingSession> affected;
    const auto add = [&](sqlite::Statement& rows) {
        for (auto& session : readExisting(rows)) {
            // The latest session often also turns up in one of the two range queries. Keeping it
            // once matters because every entry later becomes a span and a candidate for reconcile.
            const bool known = std::any_of(affected.begin(), affected.end(),
                                           [&](const auto& other) { return other.id == session.id; });
            if (!known) {
                affected.push_back(std::move(session));
            }
        }
    };
    auto within = db.prepare(std::string(kSelectSession) +
                             "WHERE profile_id = ? AND started_at > ? AND started_at <= ? ORDER BY started_at");
    within.bindAll(profileID, lower, upper);
    add(within);
    // A session that began before the reach can still last up to the new time, so the closest one
    // starting at or before the lower bound is needed as well.
    auto before = db.prepare(std::string(kSelectSession) +
                             "WHERE profile_id = ? AND started_at <= ? ORDER BY started_at DESC LIMIT 1");
    before.bindAll(profileID, lower);
    add(before);
    auto newest = db.prepare(std::string(kSelectSession) + "WHERE profile_id = ? ORDER BY started_at DESC LIMIT 1");
    newest.bindAll(profileID);
    add(newest);
    // Both checks below take `affected.back()` as the profile's latest session. That holds because
    // the newest row was added above and the list is now sorted by start.
    std::sort(affected.begin(), affected.end(), [](const auto& a, const auto& b) { return a.startedAt < b.startedAt; });

    // Sessions that a rebuild would not have left (older rows, events attached
    // without a rebuild) are put right by a full rebuild.
    const bool consistent =
        affected.empty() ? !latestBefore
                         : latestBefore && (!affected.back().endedAt || *affected.back().endedAt == *latestBefore);
    if (!consistent) {
        rebuild(db, profileID, now);
        return std::nullopt;
    }

    struct Span {
        Instant start;
        Instant last;
    };
    // The new event enters as a span of zero length, so joining it to a session and starting a new
    // session with it are the same merge step.
    std::vector<Span> spans{{t, t}};
    int openCount = 0;
    for (const auto& session : affected) {
        if (session.endedAt) {
            spans.push_back({session.startedAt, *session.endedAt});
            continue;
        }
        // Only the latest session may be open, and it ends at the latest event.
        ++openCount;
        // The consistency check above looked only at the latest session. This catches an open
        // session elsewhere in the list, and an open one that starts after the last known event,
        // before either could produce a wrong span.
        if (openCount > 1 || !latestBefore || *latestBefore < session.startedAt || session.id != affected.back().id) {
            rebuild(db, profileID, now);
            return std::nullopt;
        }
        spans.push_back({session.startedAt, *latestBefore});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.start < b.start; });

    // Joins spans whose pause is within the gap. If the gap were 600 s, sessions 0–100 and
    // 900–1000 with a new event at 500 would give pauses of 400 and 400, and so one span 0–1000.
    // The maximum is needed when the event falls inside a session: merging 500–500 into 0–1000
    // must leave the end at 1000.
    std::vector<Span> merged;
    for (const auto& span : spans) {
        if (!merged.empty() && secondsBetween(merged.back().last, span.start) <= kGap) {
            merged.back().last = std::max(merged.back().last, span.last);
        } else {
            merged.push_back(span);
        }
    }

    // Only the span that ends at the profile's latest event can stay open, and only while `now` is
    // within the gap of it. The other spans keep their last event as their end.
    const auto globalLast = latestBefore ? std::max(*latestBefore, t) : t;
    std::vector<Sessionizer::Boundary> boundaries;
    for (const auto& span : merged) {
        Sessionizer::Boundary boundary{span.start, span.last, span.last, 0};
        if (span.last == globalLast && secondsBetween(span.last, now) <= kGap) {
            boundary.endedAt.reset();
        }
        boundaries.push_back(boundary);
    }
    auto reconciled = reconcile(db, profileID, boundaries, affected, t);

    // Read back as stored: a merge may have handed the survivor a kind.
    PlayerSessionChange change{std::move(reconciled.removedIDs), {}};
    auto written = db.prepare(std::string(kSelectSession) + "WHERE id = ?");
    for (const auto& id : reconciled.writtenIDs) {
        written.reset();
        written.bindAll(id);
        if (written.step()) {
            change.written.push_back(readSummary(written));
        }
    }
    return change;
}

bool SessionRows::closeIdle(sqlite::Connection& db, const std::string& profileID, Instant now) {
    auto newest = db.prepare(std::string(kSelectSession) + "WHERE profile_id = ? ORDER BY started_at DESC LIMIT 1");
    newest.bindAll(profileID);
    const auto sessions = readExisting(newest);
    // Having no session and having a closed latest session both mean there is nothing to close.
    if (sessions.empty() || sessions.front().endedAt) {
        return false;
    }
    const auto& open = sessions.front();
    std::optional<Instant> last;
    auto latest = db.prepare("SELECT received_at FROM event WHERE profile_id = ? ORDER BY received_at DESC");
    latest.bindAll(profileID);
    while (!last && latest.step()) {
        last = parsedTime(latest.text(0));
    }
    // Leaves the session open when no event time parses, when the last event precedes the
    // session's start, or when the pause has not yet exceeded the gap. With a gap of 600 s and a
    // last event at 1000, it stays open at 1600 and closes at 1601.
    if (!last || *last < open.startedAt || secondsBetween(*last, now) <= kGap) {
        return false;
    }
    // No event lies past the last one: the stored count stays right.
    db.prepare("UPDATE session SET ended_at = ? WHERE id = ?").bindAll(StoredValue::text(*last), open.id).run();
    return true;
}

SessionRows::Reconciled SessionRows::reconcile(sqlite::Connection& db, const std::string& profileID,
                                               const std::vector<Sessionizer::Boundary>& boundaries,
                                               const std::vector<ExistingSession>& existing,
                                               std::optional<Instant> addedAt) {
    // A stored session can be matched to one boundary only. If a stored session 0–1000 is now
    // split into 0–100 and 900–1000, the first boundary takes it and keeps its id; the second
    // finds it consumed and gets a new id with the normal kind.
    std::set<std::string> consumed;
    std::vector<FinalSession> finals;
    std::vector<std::pair<const ExistingSession*, std::string>> merges;
    for (const auto& boundary : boundaries) {
        std::vector<const ExistingSession*> candidates;
        for (const auto& session : existing) {
            const bool overlaps = session.startedAt <= boundary.lastEventAt &&
                                  (!session.endedAt || *session.endedAt >= boundary.startedAt);
            if (overlaps && !consumed.contains(session.id)) {
                candidates.push_back(&session);
            }
        }
        if (candidates.empty()) {
            finals.push_back({randomUuidText(), boundary.startedAt, boundary.endedAt, SessionKind::normal, std::nullopt});
            continue;
        }
        // The earliest-starting candidate survives and keeps its id. The others are queued as
        // merges, pointing into `existing`, which stays unmodified throughout.
        const auto* keeper = *std::min_element(candidates.begin(), candidates.end(), [](const auto* a, const auto* b) {
            return a->startedAt < b->startedAt;
        });
        for (const auto* candidate : candidates) {
            consumed.insert(candidate->id);
            if (candidate != keeper) {
                merges.emplace_back(candidate, keeper->id);
            }
        }
        std::optional<std::int64_t> count;
        // The stored count can be reused only when one session matched and its start did not move.
        // A session with 7 events that gains the new one becomes 8, while a neighbour the event
        // missed stays at 7. In other cases the count stays empty and is taken from the event
        // table further down.
        if (addedAt && candidates.size() == 1 && keeper->startedAt == boundary.startedAt) {
            // The session alone, kept from its start: it holds what it held
            // and the new event when that falls within it.
            const bool holdsAdded = *addedAt >= boundary.startedAt && *addedAt <= boundary.lastEventAt;
            count = keeper->eventCount + (holdsAdded ? 1 : 0);
        }
        finals.push_back({keeper->id, boundary.startedAt, boundary.endedAt, keeper->kind, count});
    }

    // What the merged sessions carried moves to the survivor before they go.
    for (const auto& [vanished, survivorID] : merges) {
        mergeInto(db, *vanished, survivorID);
    }
    std::vector<std::string> orphaned;
    auto remove = db.prepare("DELETE FROM session WHERE id = ?");
    // Stored sessions that no final session took over are deleted, including the merged ones,
    // whose loot and deaths have already moved.
    for (const auto& session : existing) {
        const bool kept = std::any_of(finals.begin(), finals.end(), [&](const auto& f) { return f.id == session.id; });
        if (!kept) {
            remove.reset();
            remove.bindAll(session.id).run();
            orphaned.push_back(session.id);
        }
    }

    // The conflict branch leaves `kind` out on purpose: mergeInto may just have given the survivor
    // a new kind, while `finals` still holds the one read earlier.
    auto upsert = db.prepare(
        "INSERT INTO session (id, profile_id, started_at, ended_at, kind, event_count) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(id) DO UPDATE SET started_at = excluded.started_at, "
        "ended_at = excluded.ended_at, event_count = excluded.event_count");
    // A session that keeps its start (most posts extend the open one) leaves
    // the start index alone: setting the column rewrites its entry.
    auto extend = db.prepare("UPDATE session SET ended_at = ?, event_count = ? WHERE id = ?");
    std::set<std::string> unchanged;
    for (const auto& session : finals) {
        const auto startedAt = StoredValue::text(session.startedAt);
        const auto endedAt = session.endedAt ? std::optional(StoredValue::text(*session.endedAt)) : std::nullopt;
        const auto count = session.eventCount ? *session.eventCount : countEvents(db, profileID, startedAt, endedAt);
        const auto before = std::find_if(existing.begin(), existing.end(),
                                         [&](const ExistingSession& e) { return e.id == session.id; });
        if (before != existing.end() && before->startedAt == session.startedAt) {
            // A neighbour the new event did not reach is neither written nor
            // reported: rewriting it would journal its page for nothing.
            if (merges.empty() && before->endedAt == session.endedAt && before->eventCount == count) {
                unchanged.insert(session.id);
                continue;
            }
            extend.reset();
            extend.bindAll(endedAt, count, session.id).run();
            continue;
        }
        upsert.reset();
        upsert.bindAll(session.id, profileID, startedAt, endedAt, toString(session.kind), count).run();
    }

    // Rows of a session that vanished without a survivor go to whichever
    // session now covers their time, or to none.
    for (const auto& id : orphaned) {
        for (const char* table : {"loot", "death"}) {
            db.prepare(std::string("UPDATE ") + table +
                       " SET session_id = (SELECT s.id FROM session s "
                       "WHERE s.profile_id = " +
                       table + ".profile_id AND s.started_at <= " + table +
                       ".at AND (s.ended_at IS NULL OR s.ended_at >= " + table +
                       ".at) ORDER BY s.started_at DESC LIMIT 1) WHERE session_id = ?")
                .bindAll(id)
                .run();
        }
    }

    Reconciled reconciled{std::move(orphaned), {}};
    for (const auto& session : finals) {
        if (!unchanged.contains(session.id)) {
            reconciled.writtenIDs.push_back(session.id);
        }
    }
    return reconciled;
}

void SessionRows::mergeInto(sqlite::Connection& db, const ExistingSession& vanished, const std::string& survivorID) {
    db.prepare("UPDATE loot SET session_id = ? WHERE session_id = ?").bindAll(survivorID, vanished.id).run();
    db.prepare("UPDATE death SET session_id = ? WHERE session_id = ?").bindAll(survivorID, vanished.id).run();
    // The survivor keeps what the player gave it; it only gains what it lacks.
    db.prepare("UPDATE session SET kind = ? WHERE id = ? AND kind = 'normal'")
        .bindAll(toString(vanished.kind), survivorID)
        .run();
    // Without a label row of its own, the survivor takes over the other session's row whole.
    // Otherwise COALESCE fills only its empty fields: a survivor with a note but no method keeps
    // the note and gains the method.
    if (rowCount(db, "SELECT EXISTS(SELECT 1 FROM session_label WHERE session_id = ?)", survivorID) == 0) {
        db.prepare("UPDATE session_label SET session_id = ? WHERE session_id = ?")
            .bindAll(survivorID, vanished.id)
            .run();
    } else {
        db.prepare(
              "UPDATE session_label SET "
              "method_slug = COALESCE(method_slug, (SELECT method_slug FROM session_label WHERE session_id = ?)), "
              "note = COALESCE(note, (SELECT note FROM session_label WHERE session_id = ?)) "
              "WHERE session_id = ?")
            .bindAll(vanished.id, vanished.id, survivorID)
            .run();
    }
}

}  // namespace orvane
