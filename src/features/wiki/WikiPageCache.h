#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "features/wiki/WikiCachedPage.h"
#include "features/wiki/WikiPageFetcher.h"
#include "foundation/Clock.h"
#include "foundation/HTTPTransport.h"
#include "records/wiki/WikiCacheEntry.h"

namespace orvane {

// Wiki pages on disk, so the viewer can show a page again without the
// network, keep pinned pages for offline reading and hold at most 200
// unpinned ones. The folder holds "index.json" (every entry) and one
// "<cacheKey>.html" per entry; file names come only from cache keys, so no
// page title or address reaches a path.
//
// Thread-safe: one mutex guards the index and the files; it is released
// while a page is fetched, and everything that depends on the index is read
// again afterwards. Every operation blocks on the disk (and `loadPage` on the
// network), so callers run them off the interface thread.
class WikiPageCache {
public:
    static constexpr std::chrono::seconds freshFor{2'592'000};
    static constexpr std::size_t unpinnedEntryLimit = 200;
    static constexpr std::string_view indexFileName = "index.json";
    static constexpr std::string_view pendingPinsFileName = "pending-pins.json";

    // Opens or creates the cache in `directory` (with missing parents). A
    // damaged index is renamed to "index.json.corrupt-<UTC yyyyMMddTHHmmssZ>"
    // and the cache starts empty in place. Throws std::filesystem::filesystem_error
    // when the folder cannot be made or the index cannot be read or set aside.
    WikiPageCache(std::filesystem::path directory, std::shared_ptr<HTTPTransport> transport, std::string appVersion,
                  std::shared_ptr<Clock> clock);
    ~WikiPageCache();
    WikiPageCache(const WikiPageCache&) = delete;
    WikiPageCache& operator=(const WikiPageCache&) = delete;

    // A cache on `directory` that neither makes the folder nor reads an
    // index: the last resort when no folder could be opened. Its disk
    // failures surface per call.
    static std::shared_ptr<WikiPageCache> unopened(std::filesystem::path directory,
                                                   std::shared_ptr<HTTPTransport> transport, std::string appVersion,
                                                   std::shared_ptr<Clock> clock);

    // Removes the folder with the cache, for a private temporary one.
    void removeDirectoryOnDestruction() { removesDirectory_ = true; }

    // The page, from disk while its copy is at most 30 days old, else from the
    // wiki; a cached copy is served "stale" when the wiki cannot be reached or
    // the fresh copy cannot be stored. `title` names the page only when the
    // address does not. Throws WikiPageCacheError (invalidPageURL before
    // anything else for another host), the fetch's errors when there is no
    // copy, or OperationCancelled.
    WikiCachedPage loadPage(std::string_view title, std::string_view pageURL, bool forceRefresh = false,
                            std::stop_token cancellation = {});

    // The page from disk only; nothing without an entry. No network.
    std::optional<WikiCachedPage> cachedPage(std::string_view pageURL);

    // Sets the pin of the address's entry. Pinning an address that was never
    // fetched keeps the pin waiting ("pending-pins.json"): the page is pinned
    // when it is first stored, by `loadPage` or `fetchPendingPins`. Throws
    // when the index or the waiting pins cannot be written.
    void setPinned(std::string_view pageURL, bool pinned, std::string_view title = {});
    bool isPinned(std::string_view pageURL) const;
    bool isPinPending(std::string_view pageURL) const;
    std::size_t pendingPinCount() const;
    // Tries to fetch and store every page whose pin waits; a page the wiki
    // does not give stays waiting (logged). Returns how many were stored; a
    // call while another runs returns 0 at once.
    std::size_t fetchPendingPins(std::stop_token cancellation = {});
    std::size_t unpinnedEntryCount() const;

    // Removes the least recently used unpinned entries past the limit, page
    // file first. Throws on the first failure.
    void evictUnpinnedEntriesIfNeeded();

    std::vector<WikiCacheEntry> entries() const;
    const std::filesystem::path& directory() const { return directory_; }

private:
    struct Unopened {};
    WikiPageCache(Unopened, std::filesystem::path directory, std::shared_ptr<HTTPTransport> transport,
                  std::string appVersion, std::shared_ptr<Clock> clock);

    using Lock = std::unique_lock<std::mutex>;

    std::optional<std::size_t> findEntry(const std::string& key) const;
    std::filesystem::path pageFile(const std::string& key) const;
    // The page file's text; nothing when the file is gone.
    std::optional<std::string> readPageFile(const std::string& key) const;
    // The entry and its page, or nothing when there is no entry. An entry
    // whose page file is gone is dropped, so the page is fetched again.
    std::optional<std::pair<WikiCacheEntry, std::string>> readEntry(const std::string& key);
    void touch(std::size_t index);
    void writeIndex() const;
    void removeEntry(const std::string& key);
    void evictLocked();
    void loadIndex();
    void loadPendingPins();
    void writePendingPins() const;
    WikiCachedPage page(const WikiCacheEntry& entry, std::string html, bool stale) const;
    bool isStale(const WikiCacheEntry& entry) const;

    std::filesystem::path directory_;
    WikiPageFetcher fetcher_;
    std::shared_ptr<Clock> clock_;
    bool removesDirectory_ = false;

    mutable std::mutex mutex_;
    std::vector<WikiCacheEntry> index_;
    struct PendingPin {
        std::string cacheKey;
        std::string pageURL;
        std::string title;
    };
    std::vector<PendingPin> pendingPins_;
    std::atomic<bool> fetchingPendingPins_{false};
};

}  // namespace orvane
