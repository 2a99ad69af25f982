/*
 * Leaves navigation to the folder rule, except for a single pass that showDocument() sets before
 * setHtml() and acceptNavigationRequest() clears on use.
 */
#include "jadweb/JadRuntimeWebPage.h"

namespace orvane {

void JadRuntimeWebPage::showDocument(const QString& html) {
    documentPending_ = true;
    setHtml(html);
}

bool JadRuntimeWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (documentPending_ && isMainFrame && type == NavigationTypeTyped && url.scheme() == QLatin1String("data")) {
        documentPending_ = false;
        return true;
    }
    return rule_.allows(url);
}

}  // namespace orvane
