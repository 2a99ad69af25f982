/*
 * Keeps event screenshots as files in one folder, with the file system as the sole record of what
 * is stored. A save checks the bytes and the id, writes a hidden partial file, renames it over the
 * final name and then evicts older files while the total exceeds the cap. Counting and eviction
 * share one listing that leaves out dot names, so partial files are neither counted nor removed.
 * The object holds just the folder path and the cap, and takes no lock.
 */
#include "ingest/EventMediaStore.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <vector>

#include "foundation/AppPaths.h"
#include "foundation/RandomUuid.h"
#include "ingest/EventMediaStoreError.h"

namespace orvane {

namespace {

namespace fs = std::filesystem;

// The literal holds no zero byte, so the view built from it spans the full eight bytes that
// savePNG compares.
constexpr std::string_view kPNGSignature = "\x89PNG\r\n\x1a\n";

// The stored event id is the only name a screenshot file may take, so no
// outside text can steer the path.
bool isUuidText(std::string_view text) {
    // 32 hex digits plus four hyphens; a dot or a slash fails the test at whatever position it
    // stands.
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (hyphenPlace ? c != '-' : !hex) {
            return false;
        }
    }
    return true;
}

struct Entry {
    fs::path path;
    std::optional<fs::file_time_type> modified;
};

// Visible entries in name order, so entries of equal age go in a stable order.
std::vector<fs::directory_entry> visibleEntries(const fs::path& directory) {
    std::vector<fs::directory_entry> entries;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (!entry.path().filename().string().starts_with('.')) {
            entries.push_back(entry);
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// Reads errno, so the caller must have it set to the failure being reported at the moment of the
// call.
[[noreturn]] void throwFileError(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

}  // namespace

// Touches nothing on disk; the folder is made by openDefault or by the first savePNG that passes
// its checks.
EventMediaStore::EventMediaStore(fs::path directory, std::int64_t capacityBytes)
    : directory_(std::move(directory)), capacityBytes_(capacityBytes) {}

fs::path EventMediaStore::defaultDirectory(const std::optional<fs::path>& dataDirectoryOverride) {
    const auto data = AppPaths::dataDirectory(dataDirectoryOverride);
    if (!data) {
        throw EventMediaStoreError(EventMediaStoreError::Kind::dataDirectoryUnavailable);
    }
    return *data / "EventMedia";
}

EventMediaStore EventMediaStore::openDefault(const std::optional<fs::path>& dataDirectoryOverride) {
    auto directory = defaultDirectory(dataDirectoryOverride);
    fs::create_directories(directory);
    return EventMediaStore(std::move(directory), kMaxTotalBytes);
}

// Builds the path without looking whether the file exists. The id's letter case is kept in the
// name.
fs::path EventMediaStore::fileFor(std::string_view eventID) const {
    if (!isUuidText(eventID)) {
        throw EventMediaStoreError(EventMediaStoreError::Kind::invalidEventID);
    }
    return directory_ / (std::string(eventID) + ".png");
}

fs::path EventMediaStore::savePNG(std::string_view eventID, std::string_view data) const {
    if (data.empty()) {
        throw EventMediaStoreError(EventMediaStoreError::Kind::emptyPayload);
    }
    if (!data.starts_with(kPNGSignature)) {
        throw EventMediaStoreError(EventMediaStoreError::Kind::notPNG);
    }
    // Resolved before anything is created, so a bad id leaves neither a folder nor a partial file
    // behind.
    const auto target = fileFor(eventID);
    fs::create_directories(directory_);

    // Written beside the target under a hidden name, then moved over it.
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on `"literal" + std::string`.
    const auto temporary = directory_ / std::string(".").append(randomUuidText()).append(".png.partial");
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Closed before the check because buffered bytes may reach the disk only here, and a full
        // disk would otherwise go unnoticed.
        file.close();
        if (!file) {
            // Removing the partial file may overwrite errno, which throwFileError reads.
            const int failure = errno;
            std::error_code ignored;
            fs::remove(temporary, ignored);
            errno = failure;
            throwFileError("cannot write the screenshot", temporary);
        }
    }
    try {
        // Both names lie in the same folder, so the rename replaces an earlier screenshot in one
        // step, and a reader sees the old file or the new one.
        fs::rename(temporary, target);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    evictIfNeeded(target);
    return target;
}

std::int64_t EventMediaStore::totalBytes() const {
    if (!fs::exists(directory_)) {
        return 0;
    }
    std::int64_t total = 0;
    for (const auto& entry : visibleEntries(directory_)) {
        if (entry.is_regular_file()) {
            total += static_cast<std::int64_t>(entry.file_size());
        }
    }
    return total;
}

void EventMediaStore::evictIfNeeded(const std::optional<fs::path>& spared) const {
    if (!fs::exists(directory_)) {
        return;
    }
    std::vector<Entry> files;
    for (const auto& entry : visibleEntries(directory_)) {
        // An entry whose type cannot be read is passed over instead of ending the eviction with an
        // exception.
        std::error_code error;
        if (!entry.is_regular_file(error)) {
            continue;
        }
        const auto modified = entry.last_write_time(error);
        files.push_back({entry.path(), error ? std::nullopt : std::optional(modified)});
    }
    // An unreadable date counts as the most distant past.
    std::stable_sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) {
        return a.modified.value_or(fs::file_time_type::min()) < b.modified.value_or(fs::file_time_type::min());
    });

    auto total = totalBytes();
    // With a cap of 100 and sizes 60, 50 and 30 from oldest to newest, the total of 140 drops to
    // 80 after the first removal and the loop stops. If the spared file alone exceeds the cap, the
    // others go and the total stays above it.
    for (const auto& file : files) {
        if (total <= capacityBytes_) {
            break;
        }
        if (spared && file.path == *spared) {
            continue;
        }
        std::error_code sizeError;
        const auto size = fs::file_size(file.path, sizeError);
        fs::remove(file.path);
        // A file of unknown size lowers the total by nothing, so the loop may go on to remove
        // further files.
        total -= sizeError ? 0 : static_cast<std::int64_t>(size);
    }
}

}  // namespace orvane
