#pragma once

#include <cstdint>

namespace orvane {

// How far a journal file import is: lines handed to the ingest so far out of
// the file's lines.
struct ConnectImportProgress {
    std::int64_t linesDone = 0;
    std::int64_t lineCount = 0;

    bool operator==(const ConnectImportProgress&) const = default;
};

}  // namespace orvane
