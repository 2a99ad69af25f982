#pragma once

// Where the benchmarks keep the stores of generated history they build
// (minutes each for a large one), and how processes share them. Each build
// directory keeps its own copies, brought to its own schema: a build of
// another branch, with other migrations, never opens them. A store this
// build lacks is first taken from the machine's shared folder, which every
// build reads but none changes in place, and only built when none there fits.
// Every step runs under one lock per folder and a new file appears by an
// atomic rename, so two benchmarks started at once never see half a store.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "storage/player/PlayerDatabaseMigrations.h"
#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"

#ifndef ORVANE_BENCH_HISTORY_DIR
#error "the benchmark targets name their build's history folder (bench/CMakeLists.txt)"
#endif

namespace orvane::bench {

// This build's folder of history stores.
inline std::filesystem::path buildHistoryFolder() { return ORVANE_BENCH_HISTORY_DIR; }

// The machine's folder every build may take a store from; builds before this
// cache changed their copies there in place, so it is only ever read through
// a consistent snapshot.
inline std::filesystem::path sharedHistoryFolder() {
    return std::filesystem::temp_directory_path() / "orvane-bench-history";
}

// Holds a folder's lock (an exclusive flock on its ".lock" file) while it lives.
class HistoryFolderLock {
public:
    explicit HistoryFolderLock(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        const auto file = folder / ".lock";
        descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX) != 0) {
            const std::error_code error(errno, std::generic_category());
            if (descriptor_ >= 0) {
                ::close(descriptor_);
            }
            throw std::filesystem::filesystem_error("cannot lock the history folder", file, error);
        }
    }
    ~HistoryFolderLock() { ::close(descriptor_); }  // closing releases the lock
    HistoryFolderLock(const HistoryFolderLock&) = delete;
    HistoryFolderLock& operator=(const HistoryFolderLock&) = delete;

private:
    int descriptor_ = -1;
};

// A fresh folder beside the cached stores for one process's work in progress.
inline std::filesystem::path historyStagingFolder(const std::filesystem::path& folder) {
    const auto staging = folder / ("staging-" + std::to_string(::getpid()));
    std::filesystem::remove_all(staging);
    std::filesystem::create_directories(staging);
    return staging;
}

// A consistent copy of the store at `source` through SQLite's online backup,
// even while another process writes it; waits for its writer up to a minute.
inline void copyHistoryStore(const std::filesystem::path& source, const std::filesystem::path& destination) {
    sqlite::Connection from(source, sqlite::Connection::Mode::ReadOnly, "history cache");
    sqlite::Connection to(destination, sqlite::Connection::Mode::ReadWriteCreate, "history copy");
    sqlite3_busy_timeout(from.handle(), 60'000);
    sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (backup == nullptr) {
        throw sqlite::SqliteError::fromConnection(to.handle(), sqlite3_errcode(to.handle()));
    }
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE || finish != SQLITE_OK) {
        const int code = step != SQLITE_DONE ? step : finish;
        throw sqlite::SqliteError(code, sqlite3_errstr(code));
    }
}

// Whether every migration the store has seen is one this build knows: a
// store a newer branch migrated would carry its tables and indexes into
// this build's figures.
inline bool historyStoreFitsThisBuild(const std::filesystem::path& store) {
    sqlite::Connection connection(store, sqlite::Connection::Mode::ReadOnly, "history check");
    const auto known = PlayerDatabaseSupport::makeMigrator().identifiers();
    const std::set<std::string> knownSet(known.begin(), known.end());
    auto applied = connection.prepare("SELECT identifier FROM schema_migrations");
    while (applied.step()) {
        if (!knownSet.contains(applied.text(0))) {
            return false;
        }
    }
    return true;
}

// Takes the shared folder's store `name` into `destination` when there is
// one this build can open; false, with the reason on stderr, otherwise.
inline bool takeSharedHistoryStore(const std::string& name, const std::filesystem::path& destination) {
    const auto shared = sharedHistoryFolder() / name;
    try {
        HistoryFolderLock lock(sharedHistoryFolder());
        if (!std::filesystem::exists(shared)) {
            return false;
        }
        copyHistoryStore(shared, destination);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the shared history store %s could not be copied: %s\n", shared.c_str(), error.what());
        std::filesystem::remove(destination);
        return false;
    }
    if (!historyStoreFitsThisBuild(destination)) {
        std::fprintf(stderr, "the shared history store %s holds migrations this build lacks; building one\n",
                     shared.c_str());
        std::filesystem::remove(destination);
        return false;
    }
    return true;
}

// Offers a store this build made to the other builds, unless one is there.
inline void shareHistoryStore(const std::filesystem::path& store, const std::string& name) {
    try {
        HistoryFolderLock lock(sharedHistoryFolder());
        const auto shared = sharedHistoryFolder() / name;
        if (std::filesystem::exists(shared)) {
            return;
        }
        const auto staging = historyStagingFolder(sharedHistoryFolder());
        copyHistoryStore(store, staging / name);
        std::filesystem::rename(staging / name, shared);
        std::filesystem::remove_all(staging);
    } catch (const std::exception& error) {
        // Only the next build pays: it builds the store again.
        std::fprintf(stderr, "the history store could not be shared: %s\n", error.what());
    }
}

}  // namespace orvane::bench
