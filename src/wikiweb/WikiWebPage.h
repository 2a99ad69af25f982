#pragma once

#include <QWebEnginePage>

namespace orvane {

class WikiPageNavigation;

// A page that asks the host about every navigation and never opens a window.
class WikiWebPage final : public QWebEnginePage {
public:
    WikiWebPage(QWebEngineProfile* profile, WikiPageNavigation* navigation, QObject* parent = nullptr)
        : QWebEnginePage(profile, parent), navigation_(navigation) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    WikiPageNavigation* navigation_;
};

}  // namespace orvane
