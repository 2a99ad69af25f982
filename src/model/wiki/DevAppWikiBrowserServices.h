#pragma once

#include "features/wiki/WikiBrowserServices.h"

namespace orvane {

class WikiModel;

// The wiki viewer's services over the application model's wiki: its history
// record, its one page cache (read on a worker) and its pin operation.
class DevAppWikiBrowserServices final : public WikiBrowserServices {
public:
    explicit DevAppWikiBrowserServices(WikiModel& wiki) : wiki_(wiki) {}

    Task<std::optional<WikiHistoryEntry>> recordPageView(std::string title, std::string url) override;
    Task<WikiCachedPage> loadPage(std::string title, std::string pageURL, std::stop_token cancellation) override;
    Task<void> setPagePinned(std::string pageURL, bool pinned, std::optional<std::string> historyEntryID) override;

private:
    WikiModel& wiki_;
};

}  // namespace orvane
