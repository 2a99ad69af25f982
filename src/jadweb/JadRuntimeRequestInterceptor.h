#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include "jadweb/JadRuntimeFolderRule.h"

namespace orvane {

// Blocks every request of the Jad page's profile that the folder rule refuses.
class JadRuntimeRequestInterceptor final : public QWebEngineUrlRequestInterceptor {
public:
    JadRuntimeRequestInterceptor(JadRuntimeFolderRule rule, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), rule_(std::move(rule)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    JadRuntimeFolderRule rule_;
};

}  // namespace orvane
