#pragma once

#include <QWebEnginePage>

#include "jadweb/JadRuntimeFolderRule.h"

namespace orvane {

// A page that goes only where the folder rule allows and never opens a window.
class JadRuntimeWebPage final : public QWebEnginePage {
public:
    JadRuntimeWebPage(QWebEngineProfile* profile, JadRuntimeFolderRule rule)
        : QWebEnginePage(profile), rule_(std::move(rule)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    JadRuntimeFolderRule rule_;
};

}  // namespace orvane
