#include "jadweb/JadRuntimeRequestInterceptor.h"

namespace orvane {

void JadRuntimeRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    // The fallback document reaches the engine as a data: address typed into
    // the main frame; the page's navigation decision lets only that one through.
    const bool fallbackDocument = info.requestUrl().scheme() == QLatin1String("data") &&
                                  info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
                                  info.navigationType() == QWebEngineUrlRequestInfo::NavigationTypeTyped;
    if (!fallbackDocument && !rule_.allows(info.requestUrl())) {
        info.block(true);
    }
}

}  // namespace orvane
