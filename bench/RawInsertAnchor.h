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

    void insertRows(int rows) {
        auto insert = db_->prepare(
            "INSERT INTO event (id, profile_id, source, external_id, received_at, type, rsn, "
            "payload_json, parse_error) VALUES (?, 'bench', 'dink', ?, ?, 'KILL_COUNT', ?, ?, 0)");
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rows; ++i, ++inserted_) {
            insert.reset();
            const auto id = randomUuidText();
            const auto began = std::chrono::steady_clock::now();
            insert.bindAll(id, id, "2030-01-01T00:00:" + std::to_string(10 + inserted_ % 50) + ".000Z",
                           std::string(kPlayerName), history_.payload());
            insert.run();
            latencies_.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
        seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
