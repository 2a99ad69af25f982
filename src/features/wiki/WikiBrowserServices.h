#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "features/wiki/WikiCachedPage.h"
#include "foundation/Task.h"
#include "records/wiki/WikiHistoryEntry.h"

namespace orvane {

// What the wiki viewer's model needs of the application: the profile's page
// history, the page cache and the pins. Every task resumes on the main thread.
class WikiBrowserServices {
public:
    virtual ~WikiBrowserServices() = default;

    // The history row of this view; nothing without a store or an active
    // profile, or when the record failed (the application reports that itself).
    virtual Task<std::optional<WikiHistoryEntry>> recordPageView(std::string title, std::string url) = 0;
    // The page through the cache; throws WikiPageCacheError, OperationCancelled
    // or another error with a readable text.
    virtual Task<WikiCachedPage> loadPage(std::string title, std::string pageURL, std::stop_token cancellation) = 0;
    // Pins or releases the page in the cache and the history row; reports its own failures.
    virtual Task<void> setPagePinned(std::string pageURL, bool pinned, std::optional<std::string> historyEntryID) = 0;
};

}  // namespace orvane
