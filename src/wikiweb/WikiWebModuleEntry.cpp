// The module's one entry point, looked up by name by WikiWebModule.
#include "platform/desktop/WikiPageDisplay.h"
#include "wikiweb/WikiPageView.h"

extern "C" __attribute__((visibility("default"))) orvane::WikiPageDisplay* orvane_wiki_page_display_create(
    int interfaceVersion, orvane::WikiPageNavigation* navigation, QWidget* parent) {
    if (interfaceVersion != orvane::wikiPageDisplayInterfaceVersion) {
        return nullptr;
    }
    orvane::WikiPageView::registerDocumentScheme();
    return new orvane::WikiPageView(navigation, parent);
}
