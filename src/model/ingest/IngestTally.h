#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// What became of the events (records) of the payloads handed to the model's
// ingest road; a companion batch counts each of its events.
struct IngestTally {
    std::int64_t stored = 0;      // new events written
    std::int64_t duplicates = 0;  // already stored before, left unchanged
    std::int64_t filtered = 0;    // dropped by the user's category switches
    std::int64_t failed = 0;      // not stored: unreadable, or the store failed

    std::int64_t total() const { return stored + duplicates + filtered + failed; }
    IngestTally& operator+=(const IngestTally& other);
    bool operator==(const IngestTally&) const = default;

    // The journal import's status, e.g. "Processed 4 journal records:
    // 3 stored, 1 duplicate, 0 filtered, 0 failed."
    std::string journalImportStatus() const;
};

}  // namespace orvane
