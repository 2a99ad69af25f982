#pragma once

#include <QWebEnginePage>

#include "jadweb/JadRuntimeFolderRule.h"

namespace orvane {

// A page that goes only where the folder rule allows and never opens a window.
class JadRuntimeWebPage final : public QWebEnginePage {
public:
    JadRuntimeWebPage(QWebEngineProfile* profile, JadRuntimeFolderRule rule)
        : QWebEnginePage(profile), rule_(std::move(rule)) {}

    // Shows `html` (Qt hands it over as a data: address), letting exactly that
    // one load through; the page itself can never navigate to data:.
    void showDocument(const QString& html);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    JadRuntimeFolderRule rule_;
    bool documentPending_ = false;
};

}  // namespace orvane
