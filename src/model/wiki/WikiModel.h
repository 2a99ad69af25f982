#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "features/wiki/WikiPageCache.h"
#include "features/wiki/WikiPictureCache.h"
#include "foundation/HTTPTransport.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"
#include "records/wiki/WikiHistoryEntry.h"

namespace orvane {

// The wiki viewer's operations: page history in the store, pins in the page
// cache. The cache is always changed first, so a failure leaves at worst a
// page pinned in the cache but not in the history, never the reverse.
class WikiModel {
public:
    struct Setup {
        std::shared_ptr<HTTPTransport> transport;
        std::optional<std::filesystem::path> dataDirectory;
        std::string appVersion;
    };

    WikiModel(ModelContext& context, ProfilesModel& profiles, Setup setup)
        : context_(context), profiles_(profiles), setup_(std::move(setup)) {}
    WikiModel(const WikiModel&) = delete;
    WikiModel& operator=(const WikiModel&) = delete;

    // The one page cache, opened on first use.
    std::shared_ptr<WikiPageCache> pageCache();
    // The library's pictures, beside the page cache in the data folder ("WikiPictures"),
    // else in the user's cache folder; made on first use.
    std::shared_ptr<WikiPictureCache> pictureCache();
    Task<std::optional<WikiHistoryEntry>> recordPageView(std::string title, std::string url);
    Task<void> setPagePinned(std::string pageURL, bool pinned, std::optional<std::string> historyEntryID);
    // The page through the cache, read on a worker; the cache's errors pass through.
    Task<WikiCachedPage> loadPage(std::string title, std::string pageURL, std::stop_token cancellation);

private:
    ModelContext& context_;
    ProfilesModel& profiles_;
    Setup setup_;
    std::shared_ptr<WikiPageCache> cache_;
    std::shared_ptr<WikiPictureCache> pictures_;
};

}  // namespace orvane
