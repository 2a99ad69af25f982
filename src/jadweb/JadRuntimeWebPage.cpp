#include "jadweb/JadRuntimeWebPage.h"

namespace orvane {

bool JadRuntimeWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) { return rule_.allows(url); }

}  // namespace orvane
