#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace orvane {

// The folder of event screenshots: one PNG file per stored event, named after
// the event's id, kept under a size cap by removing the oldest files first.
// File-system failures are thrown as std::filesystem::filesystem_error.
class EventMediaStore {
public:
    static constexpr std::int64_t kMaxTotalBytes = 2'147'483'648;

    EventMediaStore(std::filesystem::path directory, std::int64_t capacityBytes);

    // "EventMedia" in the data folder; throws EventMediaStoreError when there is no data folder.
    static std::filesystem::path defaultDirectory(
        const std::optional<std::filesystem::path>& dataDirectoryOverride = std::nullopt);
    // A store on the default folder with the 2 GiB cap; creates the folder.
    static EventMediaStore openDefault(
        const std::optional<std::filesystem::path>& dataDirectoryOverride = std::nullopt);

    const std::filesystem::path& directory() const { return directory_; }
    std::int64_t capacityBytes() const { return capacityBytes_; }

    // Writes the screenshot atomically, replacing the event's earlier one, then
    // evicts without touching the new file. The id must be a UUID and the bytes a PNG.
    std::filesystem::path savePNG(std::string_view eventID, std::string_view data) const;
    std::filesystem::path fileFor(std::string_view eventID) const;
    // The sizes of the folder's files, hidden files left out; 0 without a folder.
    std::int64_t totalBytes() const;
    // Removes the oldest files until the total is within the cap, never `spared`.
    void evictIfNeeded(const std::optional<std::filesystem::path>& spared) const;

private:
    std::filesystem::path directory_;
    std::int64_t capacityBytes_;
};

}  // namespace orvane
