#pragma once

// One-row write transactions into a copy of the same store: the most a store
// on this disk can take one event at a time. Timed in blocks between a
// benchmark's own blocks, so that both see the disk in the same mood.
#include <filesystem>
#include <string>
#include <vector>

#include "AnchorStoreCopy.h"
#include "PlayHistory.h"
#include "foundation/RandomUuid.h"

namespace orvane::bench {

class RawInsertAnchor {
public:
    RawInsertAnchor(const std::filesystem::path& store, const std::filesystem::path& folder)
        : store_(store, folder / "anchor.db") {}

    // Times each row's transaction alone: its payload and identity are made
    // before the clock starts, as the posts' requests are.
    void insertRows(int rows) {
        auto insert = store_.db().prepare(
            "INSERT INTO event (id, profile_id, source, external_id, received_at, type, rsn, "
            "payload_json, parse_error) VALUES (?, 'bench', 'dink', ?, ?, 'KILL_COUNT', ?, ?, 0)");
        for (int i = 0; i < rows; ++i, ++inserted_) {
            insert.reset();
            const auto id = randomUuidText();
            const auto at = "2030-01-01T00:00:" + std::to_string(10 + inserted_ % 50) + ".000Z";
            const auto payload = history_.payload();
            store_.timed([&](sqlite::Connection&) {
                insert.bindAll(id, id, at, std::string(kPlayerName), payload);
                insert.run();
            });
        }
    }
    double rowsPerSecond() const { return store_.transactionsPerSecond(); }
    // Each row's own time, in milliseconds.
    const std::vector<double>& latencies() const { return store_.latencies(); }

private:
    AnchorStoreCopy store_;
    PlayHistory history_{0, Instant{}};
    int inserted_ = 0;
};

}  // namespace orvane::bench
