// Feeds arbitrary bytes to the journal file reader, as a file and as text.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ingest/JournalFileError.h"
#include "ingest/JournalFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)orvane::JournalFileReader::splitLines(bytes);

    // A file in memory, read through its path like a chosen journal file.
    const int file = ::memfd_create("journal", MFD_CLOEXEC);
    if (file < 0) {
        return 0;
    }
    if (::write(file, data, size) == static_cast<ssize_t>(size)) {
        try {
            (void)orvane::JournalFileReader::readLines("/proc/self/fd/" + std::to_string(file));
        } catch (const orvane::JournalFileError&) {
        }
    }
    ::close(file);
    return 0;
}
