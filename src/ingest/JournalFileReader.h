#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Reads a companion journal file chosen by the user into its lines. Pure file
// work, meant for a worker thread.
class JournalFileReader {
public:
    // The whole file is held in memory, so larger files are refused unread.
    static constexpr std::uintmax_t kMaxBytes = 52'428'800;

    // The file's lines in order, empty ones dropped. Throws JournalFileError:
    // tooLarge past kMaxBytes (also when the file grows past it while being
    // read), unreadable, or notUTF8 when any byte sequence is not UTF-8.
    static std::vector<std::string> readLines(const std::filesystem::path& path);

    // Splits UTF-8 text at every line break (LF, VT, FF, CR, CRLF, U+0085,
    // U+2028, U+2029) and drops the empty pieces. A leading byte-order mark
    // is not part of the first line.
    static std::vector<std::string> splitLines(std::string_view text);
};

}  // namespace orvane
