// The wiki viewer's operations: page history in the store, pins in the page
// cache. The cache is always changed first, so a failure leaves at worst a
// page pinned in the cache but not in the history, never the reverse.
#include "features/wiki/WikiPageCacheOpener.h"
#include "foundation/AppPaths.h"
#include "model/DevAppModel.h"

namespace orvane {

std::shared_ptr<WikiPageCache> DevAppModel::wikiPageCache() {
    if (!wikiPageCache_) {
        wikiPageCache_ = WikiPageCacheOpener::open(
            WikiPageCacheOpener::Locations::standard(AppPaths::dataDirectory(dataDirectory_)), httpTransport_,
            appVersion_, clock_);
    }
    return wikiPageCache_;
}

Task<std::optional<WikiHistoryEntry>> DevAppModel::recordWikiPageView(std::string title, std::string url) {
    auto database = playerDatabase_;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return std::nullopt;
    }
    const Instant viewedAt = now();
    auto record = tryOnWorker([database, profileID = *profileID, title, url, viewedAt] {
        return database->recordWikiPageView(profileID, title, url, viewedAt);
    });
    auto entry = co_await record;
    if (!entry || !entry->isPinned) {
        co_return entry;
    }
    // A page pinned in the history stays pinned in the cache.
    auto pin = tryOnWorker([cache = wikiPageCache(), url] { cache->setPinned(url, true); });
    if (!co_await pin) {
        co_return std::nullopt;
    }
    co_return entry;
}

Task<void> DevAppModel::setWikiPagePinned(std::string pageURL, bool pinned, std::optional<std::string> historyEntryID) {
    auto pin = tryOnWorker([cache = wikiPageCache(), pageURL, pinned] { cache->setPinned(pageURL, pinned); });
    if (!co_await pin) {
        co_return;
    }
    auto database = playerDatabase_;
    if (!database || !historyEntryID) {
        co_return;
    }
    auto mark = tryOnWorker([database, id = *historyEntryID, pinned] { database->setWikiPagePinned(id, pinned); });
    co_await mark;
}

}  // namespace orvane
