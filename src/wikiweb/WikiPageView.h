#pragma once

#include <QWebEngineView>

#include "platform/desktop/WikiPageDisplay.h"

class QWebEngineProfile;

namespace orvane {

class WikiDocumentSchemeHandler;
class WikiWebPage;

// The wiki page on the desktop: a web view on a private profile that keeps
// nothing on disk, with scripts, plug-ins and local file access off and a
// transparent background until the document paints its own.
class WikiPageView final : public QWebEngineView, public WikiPageDisplay {
public:
    WikiPageView(WikiPageNavigation* navigation, QWidget* parent);
    ~WikiPageView() override;

    QWidget* widget() override { return this; }
    void setDocument(const QString& html) override;
    int documentLoadCount() const override { return loads_; }
    void plainText(std::function<void(const QString&)> done) override;

    // Registers the document scheme; must run before the first profile exists.
    static void registerDocumentScheme();

private:
    QWebEngineProfile* profile_;
    WikiDocumentSchemeHandler* scheme_;
    WikiWebPage* page_;
    QString lastDocument_;
    bool hasDocument_ = false;
    int loads_ = 0;
};

}  // namespace orvane
