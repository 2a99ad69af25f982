/*
 * Writes the bytes to a temporary file, flushes and closes it, and only then renames it over the
 * target, so a failure on the way leaves the old file in place.
 */
#include "foundation/AtomicFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace orvane {

namespace {

[[noreturn]] void fail(const char* what, const std::filesystem::path& path, int code) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(code, std::generic_category()));
}

// A write may accept only part: if 4 of 10 bytes go out, the loop continues with the other 6. An
// interrupted call is repeated; a count of zero ends in failure instead of looping.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    // Staying in the target's folder keeps the rename within one file system. mkstemp fills in the
    // X's in place, so the path is built afterwards.
    std::string pattern = target.string() + ".tmp-XXXXXX";
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        fail("cannot create a temporary file", target, errno);
    }
    const std::filesystem::path temporary(pattern);
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // Saved now because close may overwrite errno.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        fail("cannot write the file", target, written ? errno : writeError);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        fail("cannot replace the file", target, renameError);
    }
}

}  // namespace orvane
