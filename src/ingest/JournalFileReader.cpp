#include "ingest/JournalFileReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "foundation/Utf8Validation.h"
#include "ingest/JournalFileError.h"

namespace orvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Length in bytes of the line break starting at `at`, or 0. CR LF counts as
// one break; as empty pieces are dropped, two would split the same way.
std::size_t lineBreakLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead >= 0x0A && lead <= 0x0D) {
        return lead == 0x0D && at + 1 < text.size() && byte(at + 1) == 0x0A ? 2 : 1;
    }
    if (lead == 0xC2 && at + 1 < text.size() && byte(at + 1) == 0x85) {
        return 2;  // U+0085 next line
    }
    if (lead == 0xE2 && at + 2 < text.size() && byte(at + 1) == 0x80 &&
        (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9)) {
        return 3;  // U+2028 line separator, U+2029 paragraph separator
    }
    return 0;
}

// The stream does not say why it failed; errno of the failed call does, when set.
std::string systemDescription(int error) { return error == 0 ? std::string() : std::generic_category().message(error); }

}  // namespace

std::vector<std::string> JournalFileReader::splitLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t length = lineBreakLength(text, i)) {
            if (i > start) {
                lines.emplace_back(text.substr(start, i - start));
            }
            i += length;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

std::vector<std::string> JournalFileReader::readLines(const std::filesystem::path& path) {
    // Unknown for anything but a regular file.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    const bool sizeKnown = !sizeError;
    if (sizeKnown && size > kMaxBytes) {
        throw JournalFileError(JournalFileError::Kind::tooLarge);
    }
    std::error_code kindError;
    if (std::filesystem::is_directory(path, kindError)) {
        throw JournalFileError(JournalFileError::Kind::unreadable, systemDescription(EISDIR));
    }

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw JournalFileError(JournalFileError::Kind::unreadable, systemDescription(errno));
    }
    // The size asked above may be unknown (a pipe) or stale (a growing file):
    // never read more than one byte past the limit.
    std::string text;
    if (sizeKnown) {
        text.reserve(static_cast<std::size_t>(size));
    }
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto count = static_cast<std::size_t>(in.gcount());
        if (count == 0) {
            break;
        }
        if (text.size() + count > kMaxBytes) {
            throw JournalFileError(JournalFileError::Kind::tooLarge);
        }
        text.append(buffer, count);
    }
    if (in.bad()) {
        throw JournalFileError(JournalFileError::Kind::unreadable, systemDescription(errno));
    }
    if (!isValidUtf8(text)) {
        throw JournalFileError(JournalFileError::Kind::notUTF8);
    }
    return splitLines(text);
}

}  // namespace orvane
