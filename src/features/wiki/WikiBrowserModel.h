#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "features/wiki/WikiBrowserServices.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "kit/Freshness.h"

namespace orvane {

// The state of one open wiki viewer: the page shown, its document, where it
// came from, its pin, the viewer's own back stack and the loading state.
// Lives on the main thread; one per presented request, discarded on close.
//
// Loads may overlap (a second link followed while the first still loads).
// Only the most recent load publishes its page, history row and pin, so the
// pin always acts on the page whose title is shown.
class WikiBrowserModel {
public:
    WikiBrowserModel(WikiBrowserServices& services, std::string title, std::string url);
    WikiBrowserModel(const WikiBrowserModel&) = delete;
    WikiBrowserModel& operator=(const WikiBrowserModel&) = delete;

    Published<std::string> pageTitle;
    Published<std::string> pageURL;
    // The styled document to display; kept while a later page loads or fails.
    Published<std::optional<std::string>> htmlToLoad;
    Published<Freshness> freshness{Freshness{FreshnessState::refreshing, std::nullopt}};
    Published<bool> isPinned{false};
    Published<bool> canGoBack{false};
    Published<bool> isLoading{true};
    // The user-facing text of the last failed load.
    Published<std::optional<std::string>> loadIssue;

    // Each operation completes on the main thread and never throws.
    Task<void> loadInitialPage();
    // A wiki link the page view handed over.
    Task<void> navigate(std::string url);
    Task<void> goBack();
    Task<void> togglePinned();

    // Drops the initial load's result if it is still the current load and
    // stops its fetch: the sheet that asked for it has closed.
    void cancelInitialLoad();

    // "Dragon scimitar" from a link to /w/Dragon_scimitar#Combat; nothing when
    // the path has no "/w/" prefix, nothing after it or a bad percent escape.
    static std::optional<std::string> derivedTitle(std::string_view url);

    std::size_t backStackDepth() const { return backStack_.size(); }

private:
    Task<void> loadPage(std::string title, std::string url, std::stop_token cancellation);

    WikiBrowserServices& services_;
    std::optional<std::string> historyEntryID_;
    std::vector<std::string> backStack_;
    std::uint64_t generation_ = 0;
    std::optional<std::uint64_t> initialGeneration_;
    std::stop_source initialStop_;
};

}  // namespace orvane
