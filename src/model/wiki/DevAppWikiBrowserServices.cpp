#include "model/wiki/DevAppWikiBrowserServices.h"

#include "model/DevAppModel.h"

namespace orvane {

Task<std::optional<WikiHistoryEntry>> DevAppWikiBrowserServices::recordPageView(std::string title, std::string url) {
    return model_.recordWikiPageView(std::move(title), std::move(url));
}

Task<WikiCachedPage> DevAppWikiBrowserServices::loadPage(std::string title, std::string pageURL,
                                                         std::stop_token cancellation) {
    return model_.loadWikiPage(std::move(title), std::move(pageURL), std::move(cancellation));
}

Task<void> DevAppWikiBrowserServices::setPagePinned(std::string pageURL, bool pinned,
                                                    std::optional<std::string> historyEntryID) {
    return model_.setWikiPagePinned(std::move(pageURL), pinned, std::move(historyEntryID));
}

}  // namespace orvane
