/*
 * Carries out page views, page loads and pin changes by pairing the history store with a page
 * cache. Both caches are created on first use by the calling thread and then shared, while the
 * store and page work runs on a worker. The worker jobs capture shared pointers and copies, so
 * they do not read this model's members.
 */
#include "model/wiki/WikiModel.h"

#include "features/wiki/WikiPageCacheOpener.h"
#include "foundation/AppPaths.h"

#include <system_error>

namespace orvane {

std::shared_ptr<WikiPageCache> WikiModel::pageCache() {
    if (!cache_) {
        cache_ = WikiPageCacheOpener::open(
            WikiPageCacheOpener::Locations::standard(AppPaths::dataDirectory(setup_.dataDirectory)), setup_.transport,
            setup_.appVersion, context_.clock);
    }
    return cache_;
}

std::shared_ptr<WikiPictureCache> WikiModel::pictureCache() {
    if (!pictures_) {
        std::filesystem::path folder;
        if (const auto data = AppPaths::dataDirectory(setup_.dataDirectory)) {
            folder = *data / "WikiPictures";
        } else if (const auto cache = AppPaths::cacheDirectory()) {
            folder = *cache / "WikiPictures";
        } else {
            std::error_code error;
            // The error code overload keeps a missing temporary folder from throwing here.
            folder = std::filesystem::temp_directory_path(error) / "OrvaneRS-WikiPictures";
        }
        pictures_ = std::make_shared<WikiPictureCache>(folder, setup_.transport, setup_.appVersion);
    }
    return pictures_;
}

Task<std::optional<WikiHistoryEntry>> WikiModel::recordPageView(std::string title, std::string url) {
    auto database = context_.playerDatabase;
    const auto profileID = profiles_.activeProfileID();
    if (!database || !profileID) {
        co_return std::nullopt;
    }
    // Taken before the job is queued, so waiting for the worker does not shift the time of the
    // view.
    const Instant viewedAt = context_.now();
    auto record = context_.tryOnWorker([database, profileID = *profileID, title, url, viewedAt] {
        return database->recordWikiPageView(profileID, title, url, viewedAt);
    });
    auto entry = co_await record;
    if (!entry || !entry->isPinned) {
        // A failed write and an unpinned entry both end here, with no work for the cache.
        co_return entry;
    }
    // A page pinned in the history stays pinned in the cache.
    auto pin = context_.tryOnWorker([cache = pageCache(), url] { cache->setPinned(url, true); });
    if (!co_await pin) {
        // The view is already in the history at this point, yet the caller gets no entry because
        // the cache did not take the pin.
        co_return std::nullopt;
    }
    co_return entry;
}

Task<WikiCachedPage> WikiModel::loadPage(std::string title, std::string pageURL, std::stop_token cancellation) {
    auto cache = pageCache();
    auto load = context_.onWorker([cache, title = std::move(title), pageURL = std::move(pageURL), cancellation] {
        return cache->loadPage(title, pageURL, false, cancellation);
    });
    auto page = co_await load;
    // A page came: the wiki may be reachable again, so the pages pinned while
    // it was not are fetched now, on the worker, without holding this view.
    if (cache->pendingPinCount() > 0) {
        // The job holds the cache itself, so it can finish even if this model is gone by then.
        context_.worker.post([cache] { cache->fetchPendingPins(); });
    }
    co_return page;
}

Task<void> WikiModel::setPagePinned(std::string pageURL, bool pinned, std::optional<std::string> historyEntryID) {
    // The capture calls pageCache() on the calling thread, so the first opening sets the member
    // there and not on the worker.
    auto pin = context_.tryOnWorker([cache = pageCache(), pageURL, pinned] { cache->setPinned(pageURL, pinned); });
    if (!co_await pin) {
        co_return;
    }
    auto database = context_.playerDatabase;
    if (!database || !historyEntryID) {
        // Without a store or a history entry the pin lives in the cache alone.
        co_return;
    }
    auto mark =
        context_.tryOnWorker([database, id = *historyEntryID, pinned] { database->setWikiPagePinned(id, pinned); });
    co_await mark;
}

}  // namespace orvane
