/*
 * Forwards the viewer's three operations to the wiki model and returns the model's own tasks, so
 * results and errors reach the viewer unchanged; the arguments arrive by value and are moved
 * along, and the wiki model must outlive this object.
 */
#include "model/wiki/DevAppWikiBrowserServices.h"

#include "model/wiki/WikiModel.h"

namespace orvane {

Task<std::optional<WikiHistoryEntry>> DevAppWikiBrowserServices::recordPageView(std::string title, std::string url) {
    return wiki_.recordPageView(std::move(title), std::move(url));
}

Task<WikiCachedPage> DevAppWikiBrowserServices::loadPage(std::string title, std::string pageURL,
                                                         std::stop_token cancellation) {
    return wiki_.loadPage(std::move(title), std::move(pageURL), std::move(cancellation));
}

Task<void> DevAppWikiBrowserServices::setPagePinned(std::string pageURL, bool pinned,
                                                    std::optional<std::string> historyEntryID) {
    return wiki_.setPagePinned(std::move(pageURL), pinned, std::move(historyEntryID));
}

}  // namespace orvane
