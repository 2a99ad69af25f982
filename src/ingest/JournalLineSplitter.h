#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Cuts the companion journal's bytes, fed in pieces of any size, into its
// lines: a line ends at a line feed; white space around it is trimmed; empty
// lines and lines that are not UTF-8 are skipped. A line split over two
// pieces is handed on whole once its line feed arrives, with the file offset
// just past that line feed, so a reader can resume after the last line it kept.
class JournalLineSplitter {
public:
    struct Line {
        std::string text;
        std::uint64_t endOffset = 0;  // file offset just past the line's line feed
    };

    // Starts cutting at `offset` of the file, forgetting any unfinished line.
    void reset(std::uint64_t offset);
    // The lines completed by `bytes`, which follow what was fed before.
    std::vector<Line> feed(std::string_view bytes);

    // Offset just past the last line feed seen; unfinished bytes lie after it.
    std::uint64_t completeOffset() const { return completeOffset_; }
    // The bytes after the last line feed, waiting for the rest of their line.
    std::string_view unfinished() const { return unfinished_; }

private:
    std::uint64_t completeOffset_ = 0;
    std::string unfinished_;
};

}  // namespace orvane
