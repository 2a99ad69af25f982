#pragma once

#include "features/wiki/WikiBrowserServices.h"

namespace orvane {

class DevAppModel;

// The wiki viewer's services over the application model: its history
// record, its one page cache (read on a worker) and its pin operation.
class DevAppWikiBrowserServices final : public WikiBrowserServices {
public:
    explicit DevAppWikiBrowserServices(DevAppModel& model) : model_(model) {}

    Task<std::optional<WikiHistoryEntry>> recordPageView(std::string title, std::string url) override;
    Task<WikiCachedPage> loadPage(std::string title, std::string pageURL, std::stop_token cancellation) override;
    Task<void> setPagePinned(std::string pageURL, bool pinned, std::optional<std::string> historyEntryID) override;

private:
    DevAppModel& model_;
};

}  // namespace orvane
