#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "kit/ButtonAppearance.h"
#include "kit/FreshnessState.h"

namespace orvane {

class WikiBrowserModel;

// What the wiki viewer sheet shows for one state of its model. Pure.
struct WikiBrowserSheetContent {
    enum class PageArea { unavailable, page, loading };
    struct Badge {
        FreshnessState state;
        Instant timestamp;
        friend bool operator==(const Badge&, const Badge&) = default;
    };

    static constexpr const char* unavailableTitle = "Wiki page unavailable";
    static constexpr const char* loadingTitle = "Loading wiki page";
    static constexpr const char* pinHelp = "Pinned pages are kept in the offline wiki cache.";
    static constexpr const char* pendingPinHelp =
        "This page has not been fetched yet. It is saved for offline reading the next time the wiki can be reached.";

    bool showsBack = false;
    std::string title;
    std::optional<Badge> badge;
    std::string pinLabel;
    // The pin button's tool tip.
    std::string pinToolTip;
    std::string pinSymbol;
    OrvaneButtonRole pinRole = OrvaneButtonRole::secondary;
    PageArea pageArea = PageArea::loading;
    // The empty state's message, or the loading view's.
    std::string areaMessage;

    // `now` stamps the refreshing badge of a load in progress.
    static WikiBrowserSheetContent of(const WikiBrowserModel& model, Instant now);
    // "Data & images: OSRS Wiki (<host>), CC BY-NC-SA 3.0"
    static std::string attribution();

    friend bool operator==(const WikiBrowserSheetContent&, const WikiBrowserSheetContent&) = default;
};

}  // namespace orvane
