#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace orvane {

// The seam between the wiki viewer and its web view, which lives in the
// separately built module "orvane-wiki-web" so the application does not map
// the web engine until a wiki page is first shown. Only plain virtual calls
// cross it: no Qt signals, no RTTI.

// What the host decides for the view, on the main thread.
class WikiPageNavigation {
public:
    virtual ~WikiPageNavigation() = default;
    // True lets the view load `url`; false cancels it. The host acts on a
    // cancelled link click itself (hand it to the model, open it outside).
    virtual bool acceptNavigation(const QUrl& url, bool isLinkClick) = 0;
    virtual void documentLoadFinished(bool ok) = 0;
};

// One web view showing one document. Deleting widget() deletes the display.
class WikiPageDisplay {
public:
    virtual ~WikiPageDisplay() = default;
    virtual QWidget* widget() = 0;
    // Shows `html` unless it equals the document last handed over (full
    // comparison), so a re-render neither reloads nor scrolls.
    virtual void setDocument(const QString& html) = 0;
    // How many documents were handed to the engine.
    virtual int documentLoadCount() const = 0;
    // The shown page's text, delivered later on the main thread.
    virtual void plainText(std::function<void(const QString&)> done) = 0;
};

// The module's one exported function, looked up by name.
using WikiPageDisplayFactory = WikiPageDisplay* (*)(int interfaceVersion, WikiPageNavigation* navigation,
                                                    QWidget* parent);
inline constexpr const char* wikiPageDisplayFactoryName = "orvane_wiki_page_display_create";
// Raised whenever the two classes above change shape.
inline constexpr int wikiPageDisplayInterfaceVersion = 1;
// The scheme the module serves its document under.
inline constexpr const char* wikiDocumentScheme = "orvane-wiki";

}  // namespace orvane
