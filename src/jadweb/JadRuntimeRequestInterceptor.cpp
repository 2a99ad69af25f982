#include "jadweb/JadRuntimeRequestInterceptor.h"

namespace orvane {

void JadRuntimeRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (!rule_.allows(info.requestUrl())) {
        info.block(true);
    }
}

}  // namespace orvane
