#pragma once

// One-row write transactions into a copy of the same store: the most a store
// on this disk can take one event at a time, opened through the same
// connection class (so the same file settings) as the player store. Timed in
// blocks between a benchmark's own blocks, so that both see the disk in the
// same mood.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PlayHistory.h"
#include "foundation/RandomUuid.h"
#include "storage/sqlite/Connection.h"

namespace orvane::bench {

class RawInsertAnchor {
public:
    RawInsertAnchor(const std::filesystem::path& store, const std::filesystem::path& folder)
        : copy_(folder / "anchor.db") {
        std::filesystem::copy_file(store, copy_);
        db_.emplace(copy_, sqlite::Connection::Mode::ReadWriteCreate);
        db_->setForeignKeysEnabled(true);
    }
    ~RawInsertAnchor() {
        db_.reset();
        std::filesystem::remove(copy_);
    }
    RawInsertAnchor(const RawInsertAnchor&) = delete;
    RawInsertAnchor& operator=(const RawInsertAnchor&) = delete;

    // Times each row's transaction alone: its payload and identity are made
    // before the clock starts, as the posts' requests are.
    void insertRows(int rows) {
        auto insert = db_->prepare(
            "INSERT INTO event (id, profile_id, source, external_id, received_at, type, rsn, "
            "payload_json, parse_error) VALUES (?, 'bench', 'dink', ?, ?, 'KILL_COUNT', ?, ?, 0)");
        for (int i = 0; i < rows; ++i, ++inserted_) {
            insert.reset();
            const auto id = randomUuidText();
            const auto at = "2030-01-01T00:00:" + std::to_string(10 + inserted_ % 50) + ".000Z";
            const auto payload = history_.payload();
            const auto began = std::chrono::steady_clock::now();
            insert.bindAll(id, id, at, std::string(kPlayerName), payload);
            insert.run();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
            latencies_.push_back(took.count() * 1000);
            seconds_ += took.count();
        }
    }
    double rowsPerSecond() const { return inserted_ / seconds_; }
    // Each row's own time, in milliseconds.
    const std::vector<double>& latencies() const { return latencies_; }

private:
    std::filesystem::path copy_;
    std::optional<sqlite::Connection> db_;
    PlayHistory history_{0, Instant{}};
    int inserted_ = 0;
    double seconds_ = 0;
    std::vector<double> latencies_;
};

}  // namespace orvane::bench
