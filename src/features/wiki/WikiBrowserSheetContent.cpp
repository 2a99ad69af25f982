/*
 * Translates the model's published fields into the texts, symbols and page area of the sheet. It
 * reads the model once and keeps nothing, so it has to be called again after a change.
 */
#include "features/wiki/WikiBrowserSheetContent.h"

#include "features/wiki/WikiBrowserModel.h"
#include "features/wiki/WikiSupport.h"

namespace orvane {

WikiBrowserSheetContent WikiBrowserSheetContent::of(const WikiBrowserModel& model, Instant now) {
    WikiBrowserSheetContent content;
    content.showsBack = model.canGoBack.get();
    content.title = model.pageTitle.get();
    const auto& freshness = model.freshness.get();
    // A delivered page brings its own observation time. loadPage clears that time when it starts,
    // so a running load falls to the second branch, and a failed one shows no badge.
    if (freshness.observedAt) {
        content.badge = Badge{freshness.state, *freshness.observedAt};
    } else if (model.isLoading.get()) {
        content.badge = Badge{FreshnessState::refreshing, now};
    }
    const bool pinned = model.isPinned.get();
    // A pinned page with no copy shown has nothing saved yet: the pin waits for the wiki.
    const bool waiting = pinned && !model.htmlToLoad.get() && !model.isLoading.get();
    content.pinLabel = !pinned ? "Save for offline" : waiting ? "Saves when next online" : "Saved offline";
    content.pinToolTip = waiting ? pendingPinHelp : pinHelp;
    content.pinSymbol = pinned ? "pin.fill" : "pin";
    content.pinRole = pinned ? OrvaneButtonRole::primary : OrvaneButtonRole::secondary;
    // A document still held wins over a failure: the message fills the area only when there is
    // nothing to display.
    if (model.loadIssue.get() && !model.htmlToLoad.get()) {
        content.pageArea = PageArea::unavailable;
        content.areaMessage = *model.loadIssue.get();
    } else if (model.htmlToLoad.get()) {
        content.pageArea = PageArea::page;
    } else {
        content.pageArea = PageArea::loading;
        content.areaMessage = model.pageTitle.get();
    }
    return content;
}

std::string WikiBrowserSheetContent::attribution() {
    return "Data & images: OSRS Wiki (" + std::string(WikiSupport::host) + "), CC BY-NC-SA 3.0";
}

}  // namespace orvane
