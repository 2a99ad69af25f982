/*
 * Cuts a byte stream into trimmed lines while tracking the file offset of each line's end. Bytes
 * without a line feed wait in unfinished_ and are joined to the next piece; reset() must come
 * first when reading starts anywhere but offset 0.
 */
#include "ingest/JournalLineSplitter.h"

#include "foundation/Utf8Validation.h"

namespace orvane {

namespace {

constexpr std::string_view kLineSpace = " \t\n\r\v\f";

std::string_view trimmedLine(std::string_view text) {
    const auto first = text.find_first_not_of(kLineSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kLineSpace) - first + 1);
}

}  // namespace

void JournalLineSplitter::reset(std::uint64_t offset) {
    completeOffset_ = offset;
    unfinished_.clear();
}

std::vector<JournalLineSplitter::Line> JournalLineSplitter::feed(std::string_view bytes) {
    std::vector<Line> lines;
    // The bytes held from earlier pieces come first: a line feed in this
    // piece closes the line they began.
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            unfinished_.append(bytes.substr(start));
            break;
        }
        std::string_view line = bytes.substr(start, end - start);
        std::string joined;
        if (!unfinished_.empty()) {
            joined = std::move(unfinished_);
            // A moved-from string has unspecified contents, so it is cleared before reuse.
            unfinished_.clear();
            joined.append(line);
            line = joined;
        }
        // Counted before trimming and skipping, so the offset stays true to the file. After
        // reset(100), feeding "ab" and then "c\n" gives "abc" with end offset 104.
        completeOffset_ += line.size() + 1;
        start = end + 1;
        if (!isValidUtf8(line)) {
            continue;
        }
        if (const auto text = trimmedLine(line); !text.empty()) {
            lines.push_back(Line{std::string(text), completeOffset_});
        }
    }
    return lines;
}

}  // namespace orvane
