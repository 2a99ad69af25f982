#pragma once

// The rows a post leaves, written as one raw SQLite transaction each into a
// copy of the same store: the event, its session's span and count, and the
// kill count, level, loot or death row it derives, in the posts' own mix.
// Nothing is read or decided, so this is the least this disk spends on what
// a post writes; beside it the post's road (its checks and reads, the model,
// the window and the reply) shows its own cost.
#include <filesystem>
#include <string>

#include "AnchorStoreCopy.h"
#include "PlayHistory.h"
#include "foundation/Json.h"
#include "foundation/RandomUuid.h"
#include "storage/sqlite/Transaction.h"

namespace orvane::bench {

class RawPostWritesAnchor {
public:
    RawPostWritesAnchor(const std::filesystem::path& store, const std::filesystem::path& folder)
        : store_(store, folder / "post-writes-anchor.db") {
        // The posts start a session of their own, as the timed ones do.
        store_.db()
            .prepare("INSERT INTO session (id, profile_id, started_at, ended_at) VALUES (?, 'bench', ?, ?)")
            .bindAll(sessionID_, at(), at())
            .run();
    }

    void writePosts(int posts) {
        for (int i = 0; i < posts; ++i, ++written_) {
            // The payload and the identities are made before the clock starts.
            const auto payload = history_.payload();
            const Json post = Json::parse(payload);
            const auto eventID = randomUuidText();
            const auto rowID = randomUuidText();
            const auto when = at();
            store_.timed([&](sqlite::Connection& db) {
                sqlite::Transaction transaction(db, sqlite::Transaction::Kind::Immediate);
                db.prepare(
                      "INSERT INTO event (id, profile_id, source, external_id, received_at, type, rsn, "
                      "payload_json, parse_error) VALUES (?, 'bench', 'dink', ?, ?, ?, ?, ?, 0)")
                    .bindAll(eventID, eventID, when, post["type"].get<std::string>(), std::string(kPlayerName),
                             payload)
                    .run();
                db.prepare("UPDATE session SET ended_at = ?, event_count = event_count + 1 WHERE id = ?")
                    .bindAll(when, sessionID_)
                    .run();
                writeDerivedRow(db, post, eventID, rowID, when);
                transaction.commit();
            });
        }
    }

    double postsPerSecond() const { return store_.transactionsPerSecond(); }

private:
    void writeDerivedRow(sqlite::Connection& db, const Json& post, const std::string& eventID,
                         const std::string& rowID, const std::string& when) {
        const auto type = post["type"].get<std::string>();
        const auto& extra = post["extra"];
        const auto fact = [&](const std::string& entityType, const std::string& entityKey, const std::string& key,
                              int value) {
            db.prepare(
                  "INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, "
                  "observed_at) VALUES (?, 'bench', ?, ?, ?, ?, 'synced', ?)")
                .bindAll(rowID, entityType, entityKey, key, std::to_string(value), when)
                .run();
        };
        if (type == "KILL_COUNT") {
            fact("boss", extra["boss"].get<std::string>(), "kc", extra["count"].get<int>());
        } else if (type == "LEVEL") {
            for (const auto& [skill, level] : extra["levelledSkills"].items()) {
                fact("skill", skill, "level", level.get<int>());
            }
        } else if (type == "LOOT") {
            db.prepare(
                  "INSERT INTO loot (id, event_id, profile_id, session_id, npc_name, items_json, value_gp, at) "
                  "VALUES (?, ?, 'bench', ?, ?, ?, ?, ?)")
                .bindAll(rowID, eventID, sessionID_, extra["source"].get<std::string>(), extra["items"].dump(),
                         std::int64_t{4200}, when)
                .run();
        } else if (type == "DEATH") {
            db.prepare(
                  "INSERT INTO death (id, event_id, profile_id, session_id, killer, location, value_lost_gp, at) "
                  "VALUES (?, ?, 'bench', ?, ?, 'Region 9023 (plane 0)', ?, ?)")
                .bindAll(rowID, eventID, sessionID_, extra["killerName"].get<std::string>(),
                         extra["valueLost"].get<std::int64_t>(), when)
                .run();
        }
    }

    std::string at() const { return "2030-01-01T00:00:" + std::to_string(10 + written_ % 50) + ".000Z"; }

    AnchorStoreCopy store_;
    PlayHistory history_{0, Instant{}};
    std::string sessionID_ = randomUuidText();
    int written_ = 0;
};

}  // namespace orvane::bench
