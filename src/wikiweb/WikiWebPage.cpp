/*
 * Refuses empty addresses, and everything without a host; otherwise the host decides, knowing
 * whether a link was clicked.
 */
#include "wikiweb/WikiWebPage.h"

#include "platform/desktop/WikiPageDisplay.h"

namespace orvane {

bool WikiWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool) {
    if (url.isEmpty() || !navigation_) {
        return false;
    }
    return navigation_->acceptNavigation(url, type == NavigationTypeLinkClicked);
}

}  // namespace orvane
