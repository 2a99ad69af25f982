#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// How far the companion journal has been read and kept: the file (device and
// inode), the offset just past the last line kept, and a digest of the bytes
// just before that offset. A file with another identity, shorter than the
// offset, or with other bytes before it is a new journal, read from its start.
struct JournalReadPosition {
    // The digest covers at most this many bytes ending at the offset.
    static constexpr std::size_t kDigestWindow = 4096;

    std::string fileIdentity;
    std::uint64_t offset = 0;
    std::string digest;

    // The digest of the window, given the bytes that end at the offset.
    static std::string digestOf(std::string_view bytesBeforeOffset);

    std::string toJSON() const;
    // Absent for text that is not a position this build wrote.
    static std::optional<JournalReadPosition> fromJSON(std::string_view text);

    bool operator==(const JournalReadPosition&) const = default;
};

}  // namespace orvane
