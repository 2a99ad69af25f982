#pragma once

// A copy of the benchmark's store that an anchor writes into, opened through
// the same connection class (so the same file settings) as the player store,
// and the clock of each of its transactions.
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "storage/sqlite/Connection.h"

namespace orvane::bench {

class AnchorStoreCopy {
public:
    AnchorStoreCopy(const std::filesystem::path& store, const std::filesystem::path& copy) : copy_(copy) {
        std::filesystem::copy_file(store, copy_);
        db_.emplace(copy_, sqlite::Connection::Mode::ReadWriteCreate);
        db_->setForeignKeysEnabled(true);
    }
    ~AnchorStoreCopy() {
        db_.reset();
        std::filesystem::remove(copy_);
    }
    AnchorStoreCopy(const AnchorStoreCopy&) = delete;
    AnchorStoreCopy& operator=(const AnchorStoreCopy&) = delete;

    sqlite::Connection& db() { return *db_; }

    // Runs one transaction's writes on the clock.
    template <typename Writes>
    void timed(Writes&& writes) {
        const auto began = std::chrono::steady_clock::now();
        writes(*db_);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        latencies_.push_back(took.count() * 1000);
        seconds_ += took.count();
    }

    double transactionsPerSecond() const { return static_cast<double>(latencies_.size()) / seconds_; }
    // Each transaction's own time, in milliseconds.
    const std::vector<double>& latencies() const { return latencies_; }

private:
    std::filesystem::path copy_;
    std::optional<sqlite::Connection> db_;
    double seconds_ = 0;
    std::vector<double> latencies_;
};

}  // namespace orvane::bench
