// Feeds arbitrary bytes to the journal watcher's line splitter in pieces cut
// where the input says, and checks the lines and offsets against one feed of
// the whole: a piece edge must never lose, split or join a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "ingest/JournalLineSplitter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first two bytes choose the piece sizes, the rest is the journal.
    const std::size_t first = 1 + data[0] % 64;
    const std::size_t step = data[1] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    orvane::JournalLineSplitter whole;
    whole.reset(7);
    const auto expected = whole.feed(bytes);

    orvane::JournalLineSplitter pieces;
    pieces.reset(7);
    std::vector<orvane::JournalLineSplitter::Line> lines;
    std::size_t piece = first;
    for (std::size_t at = 0; at < bytes.size(); at += piece, piece += step) {
        for (auto& line : pieces.feed(bytes.substr(at, piece))) {
            lines.push_back(std::move(line));
        }
    }
    if (lines.size() != expected.size() || pieces.completeOffset() != whole.completeOffset() ||
        pieces.unfinished() != whole.unfinished()) {
        std::abort();
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text != expected[i].text || lines[i].endOffset != expected[i].endOffset ||
            lines[i].text.empty() || lines[i].endOffset > 7 + bytes.size()) {
            std::abort();
        }
    }
    return 0;
}
