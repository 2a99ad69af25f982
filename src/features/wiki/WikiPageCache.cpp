/*
 * Keeps fetched wiki pages on disk, one HTML file per cache key, with a JSON index and a second
 * JSON file for pins whose page has no stored copy yet. loadPage answers from a fresh copy,
 * otherwise fetches, stores and evicts, and falls back to the stored copy when that fails. The
 * index and the waiting pins live in memory under mutex_ and are written out whole after a change.
 * The private helpers that touch them take no lock themselves, so their callers hold it; the
 * constructor runs before the object is shared.
 */
#include "features/wiki/WikiPageCache.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "features/wiki/WikiPageCacheError.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/AppLog.h"
#include "foundation/AtomicFileWrite.h"
#include "foundation/JsonDecoding.h"
#include "foundation/OperationCancelled.h"

namespace orvane {

namespace {

constexpr std::string_view logCategory = "wiki";

std::string compactUTCStamp(Instant instant) {
    // Rounds down to whole seconds first, so the conversion to time_t has no fraction left to
    // treat in its own way.
    const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(instant));
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    const auto length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return std::string(text, length);
}

std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream || !text) {
        throw std::filesystem::filesystem_error("cannot read the file", path,
                                                std::make_error_code(std::errc::io_error));
    }
    return std::move(text).str();
}

}  // namespace

WikiPageCache::WikiPageCache(std::filesystem::path directory, std::shared_ptr<HTTPTransport> transport,
                             std::string appVersion, std::shared_ptr<Clock> clock)
    : directory_(std::move(directory)),
      fetcher_(std::move(transport), std::move(appVersion)),
      clock_(std::move(clock)) {
    std::filesystem::create_directories(directory_);
    loadIndex();
    loadPendingPins();
}

// Leaves the disk alone: no folder is created and neither the index nor the waiting pins are read.
WikiPageCache::WikiPageCache(Unopened, std::filesystem::path directory, std::shared_ptr<HTTPTransport> transport,
                             std::string appVersion, std::shared_ptr<Clock> clock)
    : directory_(std::move(directory)),
      fetcher_(std::move(transport), std::move(appVersion)),
      clock_(std::move(clock)) {}

std::shared_ptr<WikiPageCache> WikiPageCache::unopened(std::filesystem::path directory,
                                                       std::shared_ptr<HTTPTransport> transport, std::string appVersion,
                                                       std::shared_ptr<Clock> clock) {
    return std::shared_ptr<WikiPageCache>(new WikiPageCache(Unopened{}, std::move(directory), std::move(transport),
                                                            std::move(appVersion), std::move(clock)));
}

WikiPageCache::~WikiPageCache() {
    if (!removesDirectory_) {
        return;
    }
    std::error_code error;
    // The error_code form is used because an exception must not leave a destructor; a failure is
    // only logged.
    std::filesystem::remove_all(directory_, error);
    if (error) {
        AppLog::warning(logCategory, "Could not remove the temporary wiki cache folder: " + error.message());
    }
}

void WikiPageCache::loadIndex() {
    const auto indexPath = directory_ / indexFileName;
    if (!std::filesystem::exists(indexPath)) {
        return;
    }
    // Read outside the try: an unreadable file throws out of the constructor and stays where it
    // is. Only content that fails to decode is set aside below.
    const std::string text = readWholeFile(indexPath);
    try {
        const Json list = json::parse(text);
        json::requireArray(list, "index");
        // Collected apart from index_, so a bad item halfway through the list leaves no partial
        // index behind.
        std::vector<WikiCacheEntry> entries;
        entries.reserve(list.size());
        for (const auto& item : list) {
            entries.push_back(WikiCacheEntry::fromJson(item));
        }
        index_ = std::move(entries);
    } catch (const JsonDecodingError& error) {
        // Set aside rather than fall back to another folder for good; the
        // page files stay and are fetched over again as they are needed.
        auto aside = indexPath;
        aside += ".corrupt-" + compactUTCStamp(clock_->now());
        std::filesystem::rename(indexPath, aside);
        AppLog::warning(logCategory, std::string("The wiki cache index was damaged and is set aside as ") +
                                         aside.filename().string() + ": " + error.what());
    }
}

void WikiPageCache::loadPendingPins() {
    const auto path = directory_ / pendingPinsFileName;
    if (!std::filesystem::exists(path)) {
        return;
    }
    try {
        const Json list = json::parse(readWholeFile(path));
        json::requireArray(list, "pending pins");
        for (const auto& item : list) {
            const std::string url = json::requireString(item, "pageURL");
            // The file name is derived again, never taken from the file.
            if (WikiSupport::isWikiPage(url)) {
                pendingPins_.push_back({WikiSupport::cacheKey(url), url, json::requireString(item, "title")});
            }
        }
    } catch (const std::exception& error) {
        // Drops the items read before the failure, so the list is taken whole or not at all. The
        // file itself stays until the next writePendingPins replaces or removes it.
        pendingPins_.clear();
        AppLog::warning(logCategory, std::string("The waiting wiki pins could not be read: ") + error.what());
    }
}

// The cache key is not written, since loading derives it from the URL. An empty list is stored as
// no file at all, and removing a file that is already absent is not an error.
void WikiPageCache::writePendingPins() const {
    const auto path = directory_ / pendingPinsFileName;
    if (pendingPins_.empty()) {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) {
            throw std::filesystem::filesystem_error("cannot remove the waiting pins", path, error);
        }
        return;
    }
    Json list = Json::array();
    for (const auto& pin : pendingPins_) {
        list.push_back(Json{{"pageURL", pin.pageURL}, {"title", pin.title}});
    }
    // The replace handler puts a substitute character in place of invalid UTF-8; the default would
    // throw and the list could not be saved.
    writeFileAtomically(path, list.dump(2, ' ', false, Json::error_handler_t::replace));
}

// The position holds only while the lock is kept and index_ is not changed: an erase moves later
// entries forward.
std::optional<std::size_t> WikiPageCache::findEntry(const std::string& key) const {
    for (std::size_t index = 0; index < index_.size(); ++index) {
        if (index_[index].cacheKey == key) {
            return index;
        }
    }
    return std::nullopt;
}

std::filesystem::path WikiPageCache::pageFile(const std::string& key) const { return directory_ / (key + ".html"); }

std::optional<std::string> WikiPageCache::readPageFile(const std::string& key) const {
    const auto path = pageFile(key);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // A failed lookup is not the same as a missing file. Returning nothing here would make
        // readEntry drop an entry whose page may still exist.
        if (error) {
            throw std::filesystem::filesystem_error("cannot look up the file", path, error);
        }
        return std::nullopt;
    }
    return readWholeFile(path);
}

// Returns copies, so the result survives later changes to index_. Nothing means that the page has
// to be fetched, either because it is unknown or because its file is gone.
std::optional<std::pair<WikiCacheEntry, std::string>> WikiPageCache::readEntry(const std::string& key) {
    const auto index = findEntry(key);
    if (!index) {
        return std::nullopt;
    }
    auto html = readPageFile(key);
    if (!html) {
        // A file deleted by hand would otherwise fail for good. A pinned
        // entry stays, so the page fetched again keeps its pin.
        AppLog::warning(logCategory, "A cached wiki page file is missing; the page is fetched again.");
        if (index_[*index].pinned) {
            return std::nullopt;
        }
        // The entry leaves memory even if the write below fails; the next successful index write
        // then brings the disk into line.
        std::erase_if(index_, [&](const WikiCacheEntry& entry) { return entry.cacheKey == key; });
        try {
            writeIndex();
        } catch (const std::exception& error) {
            AppLog::warning(logCategory, std::string("Could not write the wiki cache index: ") + error.what());
        }
        return std::nullopt;
    }
    return std::pair{index_[*index], std::move(*html)};
}

// Records the access that evictLocked sorts by. A failed write is logged and not thrown, so a page
// that was read successfully can still be shown.
void WikiPageCache::touch(std::size_t index) {
    index_[index].lastAccessedAt = std::chrono::floor<std::chrono::seconds>(clock_->now());
    try {
        writeIndex();
    } catch (const std::exception& error) {
        // The time stays in memory and reaches the disk with the next write.
        AppLog::warning(logCategory, std::string("Could not write the wiki cache index: ") + error.what());
    }
}

void WikiPageCache::writeIndex() const {
    Json list = Json::array();
    for (const auto& entry : index_) {
        list.push_back(entry.toJson());
    }
    writeFileAtomically(directory_ / indexFileName, list.dump(2, ' ', false, Json::error_handler_t::replace));
}

void WikiPageCache::removeEntry(const std::string& key) {
    // The file goes first, so a failure leaves index and disk agreeing.
    const auto path = pageFile(key);
    std::error_code error;
    // A file that is already missing counts as success here, so its entry can still be removed.
    std::filesystem::remove(path, error);
    if (error) {
        throw std::filesystem::filesystem_error("cannot remove the cached page", path, error);
    }
    std::erase_if(index_, [&](const WikiCacheEntry& entry) { return entry.cacheKey == key; });
    writeIndex();
}

// Removes the least recently used unpinned pages until unpinnedEntryLimit remain: with two above
// the limit, the two oldest go. Pinned entries are neither counted nor removed.
void WikiPageCache::evictLocked() {
    std::vector<const WikiCacheEntry*> unpinned;
    for (const auto& entry : index_) {
        if (!entry.pinned) {
            unpinned.push_back(&entry);
        }
    }
    if (unpinned.size() <= unpinnedEntryLimit) {
        return;
    }
    // Access times are whole seconds, so ties are common; the stable sort then removes the entry
    // that comes first in the index.
    std::stable_sort(unpinned.begin(), unpinned.end(), [](const WikiCacheEntry* left, const WikiCacheEntry* right) {
        return left->lastAccessedAt < right->lastAccessedAt;
    });
    // The keys are copied because removeEntry erases from index_, which would leave the pointers
    // in unpinned aimed at moved or destroyed entries.
    std::vector<std::string> keys;
    for (std::size_t index = 0; index < unpinned.size() - unpinnedEntryLimit; ++index) {
        keys.push_back(unpinned[index]->cacheKey);
    }
    for (const auto& key : keys) {
        removeEntry(key);
    }
}

// Takes the lock that evictLocked expects. loadPage calls evictLocked directly, since it already
// holds it.
void WikiPageCache::evictUnpinnedEntriesIfNeeded() {
    Lock lock(mutex_);
    evictLocked();
}

// An age of exactly freshFor is still fresh.
bool WikiPageCache::isStale(const WikiCacheEntry& entry) const { return clock_->now() - entry.fetchedAt > freshFor; }

// The caller passes staleness in instead of having it worked out here, because loadPage marks a
// copy shown after a failed fetch as stale whatever its age.
WikiCachedPage WikiPageCache::page(const WikiCacheEntry& entry, std::string html, bool stale) const {
    return {entry.title,     entry.pageURL,
            std::move(html), entry.fetchedAt,
            entry.pinned,    Freshness{stale ? FreshnessState::stale : FreshnessState::cached, entry.fetchedAt}};
}

WikiCachedPage WikiPageCache::loadPage(std::string_view title, std::string_view pageURL, bool forceRefresh,
                                       std::stop_token cancellation) {
    if (!WikiSupport::isWikiPage(pageURL)) {
        throw WikiPageCacheError::invalidPageURL();
    }
    const std::string key = WikiSupport::cacheKey(pageURL);
    // A stale copy is touched but not returned; it is read again further down if the fetch fails.
    // A forced refresh skips this block even for a fresh copy.
    if (!forceRefresh) {
        Lock lock(mutex_);
        if (auto found = readEntry(key)) {
            // The entry must exist here: readEntry has just found it under the same lock.
            touch(*findEntry(key));
            if (!isStale(found->first)) {
                return page(found->first, std::move(found->second), false);
            }
        }
    }

    // The lock is free while the wiki answers.
    std::optional<WikiParsedPage> fetched;
    std::exception_ptr failure;
    std::string failureText;
    try {
        fetched = fetcher_.fetch(pageURL, title, std::move(cancellation));
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // Kept for later, because only a second look under the lock shows whether a stored copy
        // can stand in.
        failure = std::current_exception();
        failureText = error.what();
    }

    Lock lock(mutex_);
    if (fetched) {
        const Instant now = std::chrono::floor<std::chrono::seconds>(clock_->now());
        // Looked up anew, since other calls may have added, removed or moved entries while the
        // lock was free.
        const auto existing = findEntry(key);
        // A pin set while the request ran survives it, and so does one that
        // waited for the page's first copy.
        const bool pending = std::any_of(pendingPins_.begin(), pendingPins_.end(),
                                         [&](const PendingPin& pin) { return pin.cacheKey == key; });
        const bool pinned = (existing && index_[*existing].pinned) || pending;
        try {
            // The page file is written before the index, so the index never gains an entry for a
            // page that could not be saved. A file system error here is handled like a failed
            // fetch.
            writeFileAtomically(pageFile(key), fetched->html);
        } catch (const std::filesystem::filesystem_error& error) {
            failure = std::current_exception();
            failureText = error.what();
        }
        if (!failure) {
            // Both times are set to now, so a fetched page counts as fresh and as just used. It is
            // filed under the requested URL's key, with the title that the fetch returned.
            WikiCacheEntry entry{key, fetched->title, std::string(pageURL), now, now, pinned};
            if (existing) {
                index_[*existing] = entry;
            } else {
                index_.push_back(entry);
            }
            try {
                writeIndex();
                if (pending) {
                    // Only once the pinned entry is on disk does the wait end.
                    std::erase_if(pendingPins_, [&](const PendingPin& pin) { return pin.cacheKey == key; });
                    writePendingPins();
                }
                // Runs after the new entry is in the index, so that entry is counted too. The
                // local copy in entry stays valid whatever is removed.
                evictLocked();
            } catch (const std::exception& error) {
                // The page is on disk and fresh; the entry reaches the index
                // with its next write.
                AppLog::warning(logCategory, std::string("Could not update the wiki cache index: ") + error.what());
            }
            return page(entry, std::move(fetched->html), false);
        }
    }

    auto found = readEntry(key);
    if (!found) {
        // failure is set whenever this point is reached: either the fetch threw, or the page file
        // could not be written.
        std::rethrow_exception(failure);
    }
    AppLog::warning(logCategory, "Showing a stored wiki page instead of a fresh one: " + failureText);
    touch(*findEntry(key));
    return page(found->first, std::move(found->second), true);
}

// Looks only at stored pages and never fetches. An old copy is returned too, marked as stale.
std::optional<WikiCachedPage> WikiPageCache::cachedPage(std::string_view pageURL) {
    const std::string key = WikiSupport::cacheKey(pageURL);
    Lock lock(mutex_);
    auto found = readEntry(key);
    if (!found) {
        return std::nullopt;
    }
    touch(*findEntry(key));
    const bool stale = isStale(found->first);
    return page(found->first, std::move(found->second), stale);
}

void WikiPageCache::setPinned(std::string_view pageURL, bool pinned, std::string_view title) {
    const std::string key = WikiSupport::cacheKey(pageURL);
    Lock lock(mutex_);
    const auto index = findEntry(key);
    // Without an entry there is nothing to pin yet, so the wish goes to the waiting list until
    // loadPage stores the page. A URL that is not a wiki page is ignored, since it could never be
    // fetched.
    if (!index) {
        if (!WikiSupport::isWikiPage(pageURL)) {
            return;
        }
        const auto previous = pendingPins_;
        // Erased first in both cases: pinning again replaces the old title instead of adding a
        // duplicate, and releasing ends the wait.
        std::erase_if(pendingPins_, [&](const PendingPin& pin) { return pin.cacheKey == key; });
        if (pinned) {
            pendingPins_.push_back({key, std::string(pageURL), std::string(title)});
        }
        try {
            writePendingPins();
        } catch (const std::exception&) {
            // Restores the list as it was before the failed write, so memory does not claim a
            // change that the caller sees reported as failed.
            pendingPins_ = previous;
            throw;
        }
        return;
    }
    const bool previous = index_[*index].pinned;
    // Releasing a pin evicts nothing here; the page merely joins the unpinned ones that the next
    // evictLocked counts.
    index_[*index].pinned = pinned;
    try {
        writeIndex();
    } catch (const std::exception&) {
        // Memory keeps what the disk holds, since the caller reports the failure.
        index_[*index].pinned = previous;
        throw;
    }
}

// False for a pin that still waits for its first copy; isPinPending answers for those.
bool WikiPageCache::isPinned(std::string_view pageURL) const {
    const std::string key = WikiSupport::cacheKey(pageURL);
    Lock lock(mutex_);
    const auto index = findEntry(key);
    return index && index_[*index].pinned;
}

bool WikiPageCache::isPinPending(std::string_view pageURL) const {
    const std::string key = WikiSupport::cacheKey(pageURL);
    Lock lock(mutex_);
    return std::any_of(pendingPins_.begin(), pendingPins_.end(),
                       [&](const PendingPin& pin) { return pin.cacheKey == key; });
}

std::size_t WikiPageCache::pendingPinCount() const {
    Lock lock(mutex_);
    return pendingPins_.size();
}

std::size_t WikiPageCache::fetchPendingPins(std::stop_token cancellation) {
    // Only one run at a time: exchange sets the flag and returns its old value, so a second caller
    // leaves with 0 instead of fetching the same pages again.
    if (fetchingPendingPins_.exchange(true)) {
        return 0;
    }
    // Clears the flag on every way out, exceptions included; otherwise no later run could start.
    struct Done {
        std::atomic<bool>& flag;
        ~Done() { flag = false; }
    } done{fetchingPendingPins_};
    std::vector<PendingPin> waiting;
    {
        Lock lock(mutex_);
        // Works on a copy, because loadPage takes the lock itself and erases from pendingPins_ as
        // pages arrive.
        waiting = pendingPins_;
    }
    std::size_t stored = 0;
    for (const auto& pin : waiting) {
        if (cancellation.stop_requested()) {
            break;
        }
        try {
            const auto page = loadPage(pin.title, pin.pageURL, false, cancellation);
            // A pin released while its page was being fetched comes back unpinned and is not
            // counted.
            stored += page.pinned ? 1 : 0;
        } catch (const OperationCancelled&) {
            break;
        } catch (const std::exception& error) {
            AppLog::warning(logCategory, std::string("A page waiting to be saved offline is still not fetched: ") +
                                             error.what());
        }
    }
    return stored;
}

std::size_t WikiPageCache::unpinnedEntryCount() const {
    Lock lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(index_.begin(), index_.end(), [](const WikiCacheEntry& entry) { return !entry.pinned; }));
}

// Returns a copy made under the lock, so the caller can walk it while loads go on changing the
// index.
std::vector<WikiCacheEntry> WikiPageCache::entries() const {
    Lock lock(mutex_);
    return index_;
}

}  // namespace orvane
