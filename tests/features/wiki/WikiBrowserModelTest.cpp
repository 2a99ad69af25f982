/*
 * Drives the wiki browser model through a fake service whose tables stand in for the history and
 * the page cache. A test fills the tables, starts model tasks detached and then asserts on what
 * the model has published and on the calls the fake has logged. The fake answers without waiting
 * unless a URL has a hold, so most results can be checked on the next line. A held load stops
 * until its executor is drained, which opens the state between request and reply to checks. Sheet
 * text and areas are computed from the model on demand, so they must be asked for again after a
 * change.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "features/wiki/WikiBrowserModel.h"
#include "features/wiki/WikiBrowserSheetContent.h"
#include "features/wiki/WikiPageCacheError.h"
#include "foundation/ManualExecutor.h"

namespace orvane {
namespace {

const std::string runeURL = "https://oldschool.runescape.wiki/w/Rune";
// The link that is followed and the address the stored page carries differ by "/w/", so an
// assertion can tell whether the model shows the requested address or the returned one.
const std::string platebodyLink = "https://oldschool.runescape.wiki/w/Rune_platebody";
const std::string platebodyURL = "https://oldschool.runescape.wiki/Rune_platebody";

// The title is repeated in the body, so a document's HTML alone tells which page it belongs to.
// The freshness carries the same instant as the fetch time.
WikiCachedPage cachedPage(const std::string& title, const std::string& url, bool pinned = false) {
    const Instant fetched = Instant(std::chrono::seconds(1'700'000'000));
    return {.title = title,
            .pageURL = url,
            .html = "<html><body>" + title + "</body></html>",
            .fetchedAt = fetched,
            .pinned = pinned,
            .freshness = Freshness{FreshnessState::cached, fetched}};
}

// Answers from tables; a URL with a hold waits until its executor is drained.
class FakeWikiServices final : public WikiBrowserServices {
public:
    // The view is logged before the lookup, so a page without a history row still shows up in
    // `recorded`. A missing row is a normal answer, not a failure.
    Task<std::optional<WikiHistoryEntry>> recordPageView(std::string title, std::string url) override {
        recorded.emplace_back(title, url);
        const auto row = historyRows.find(url);
        if (row == historyRows.end()) {
            co_return std::nullopt;
        }
        co_return row->second;
    }
    // The hold is checked before the page table, so a held load reads its row when it resumes, not
    // when it was asked for. A URL without a row throws, which is how the tests play being
    // offline. The stop token is ignored: a cancelled load still delivers its page, and dropping
    // it is left to the model. The URL is taken by value because it is used again after the
    // suspension.
    Task<WikiCachedPage> loadPage(std::string, std::string url, std::stop_token) override {
        if (const auto hold = holds.find(url); hold != holds.end()) {
            co_await resumeOn(*hold->second);
        }
        const auto page = pages.find(url);
        if (page == pages.end()) {
            throw WikiPageCacheError::transportFailed("Couldn't connect");
        }
        co_return page->second;
    }
    // Logs the call and leaves `pages` and `historyRows` as they were, so a pin shown after a
    // toggle comes from the model's own state and not from the fake.
    Task<void> setPagePinned(std::string url, bool pinned, std::optional<std::string> historyID) override {
        pins.emplace_back(url, pinned, historyID);
        co_return;
    }

    std::vector<std::pair<std::string, std::string>> recorded;
    std::map<std::string, WikiHistoryEntry> historyRows;
    std::map<std::string, WikiCachedPage> pages;
    // Keyed by the requested address. The executors are locals of the test and are not owned by
    // the map.
    std::map<std::string, ManualExecutor*> holds;
    std::vector<std::tuple<std::string, bool, std::optional<std::string>>> pins;
};

WikiHistoryEntry historyRow(const std::string& id, bool pinned) {
    WikiHistoryEntry entry;
    entry.id = id;
    entry.isPinned = pinned;
    return entry;
}

// Nothing waits for the task. It has run to its end, or to its first held load, when the next
// assertion is reached.
void run(Task<void> task) { startDetached(std::move(task)); }

TEST(WikiBrowserModel, ANewModelPublishesTheRequestAndLoadsNothing) {
    FakeWikiServices services;
    WikiBrowserModel model(services, "Rune", runeURL);
    EXPECT_EQ(model.pageTitle(), "Rune");
    EXPECT_EQ(model.pageURL(), runeURL);
    // A new model already counts as loading, so the sheet has a loading state to show before
    // loadInitialPage is called.
    EXPECT_TRUE(model.isLoading());
    EXPECT_FALSE(model.htmlToLoad().has_value());
    EXPECT_FALSE(model.canGoBack());
    // Refreshing without an instant, as no copy has been seen whose age could be given.
    EXPECT_EQ(model.freshness(), (Freshness{FreshnessState::refreshing, std::nullopt}));
    EXPECT_TRUE(services.recorded.empty());
    const auto content = WikiBrowserSheetContent::of(model, Instant(std::chrono::seconds(5)));
    EXPECT_EQ(content.pageArea, WikiBrowserSheetContent::PageArea::loading);
    // With no document yet, the requested title serves as the message of the loading area.
    EXPECT_EQ(content.areaMessage, "Rune");
    ASSERT_TRUE(content.badge.has_value());
    EXPECT_EQ(content.badge->state, FreshnessState::refreshing);
}

TEST(WikiBrowserModel, FollowingALinkPushesTheCurrentPageAndPublishesTheCachedPage) {
    FakeWikiServices services;
    services.pages[runeURL] = cachedPage("Rune", runeURL);
    services.pages[platebodyLink] = cachedPage("Rune platebody (item)", platebodyURL);
    ManualExecutor hold;
    // The hold uses the link's address, because that is what loadPage receives; the address in the
    // stored page is known only after the reply.
    services.holds[platebodyLink] = &hold;
    WikiBrowserModel model(services, "Rune", runeURL);
    run(model.loadInitialPage());
    ASSERT_EQ(model.htmlToLoad(), "<html><body>Rune</body></html>");

    run(model.navigate(platebodyLink));
    // While it loads: the derived title, the old document, a back step.
    EXPECT_EQ(model.pageTitle(), "Rune platebody");
    EXPECT_TRUE(model.canGoBack());
    EXPECT_EQ(model.backStackDepth(), 1U);
    EXPECT_TRUE(model.isLoading());
    EXPECT_EQ(model.htmlToLoad(), "<html><body>Rune</body></html>");
    // Resumes the held load. The stored title and address then replace the ones derived from the
    // link, so "Rune platebody" becomes "Rune platebody (item)".
    hold.runUntilIdle();
    EXPECT_EQ(model.pageTitle(), "Rune platebody (item)");
    EXPECT_EQ(model.pageURL(), platebodyURL);
    EXPECT_FALSE(model.isLoading());

    // Going back loads the earlier page anew and takes its step off the stack without pushing the
    // page it leaves, so the depth falls from 1 to 0.
    run(model.goBack());
    EXPECT_EQ(model.pageURL(), runeURL);
    EXPECT_FALSE(model.canGoBack());
    run(model.goBack());  // Empty stack: no change, no view recorded.
    // Views are recorded under the address asked for: the second is the "/w/" link, although the
    // model ended on the stored address. The third comes from the first goBack, and the one on the
    // empty stack adds nothing.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Rune", runeURL}, {"Rune platebody", platebodyLink}, {"Rune", runeURL}};
    EXPECT_EQ(services.recorded, expected);
}

TEST(WikiBrowserModel, TitlesComeFromWikiPathsOrFallBack) {
    // The fragment is cut off and underscores become spaces, so "Dragon_scimitar#Combat" gives
    // "Dragon scimitar".
    EXPECT_EQ(WikiBrowserModel::derivedTitle("https://oldschool.runescape.wiki/w/Dragon_scimitar#Combat"),
              "Dragon scimitar");
    // The query is cut off and percent escapes are decoded: "%27" turns into an apostrophe.
    EXPECT_EQ(WikiBrowserModel::derivedTitle("https://oldschool.runescape.wiki/w/Ahrim%27s_robetop?x=1"),
              "Ahrim's robetop");
    // No title results from an empty name, from a path without "/w/", or from a broken escape, be
    // it cut short as in "%2" or not hexadecimal as in "%ZZ".
    EXPECT_FALSE(WikiBrowserModel::derivedTitle("https://oldschool.runescape.wiki/w/").has_value());
    EXPECT_FALSE(WikiBrowserModel::derivedTitle("https://oldschool.runescape.wiki/Rune").has_value());
    EXPECT_FALSE(WikiBrowserModel::derivedTitle("https://oldschool.runescape.wiki/w/Bad%2").has_value());
    EXPECT_FALSE(WikiBrowserModel::derivedTitle("https://oldschool.runescape.wiki/w/Bad%ZZ").has_value());

    // The page table stays empty in this part, so the loads fail and the titles checked are those
    // set before any reply.
    FakeWikiServices services;
    WikiBrowserModel model(services, "Rune", runeURL);
    run(model.navigate("https://oldschool.runescape.wiki/images/Rune.png"));
    EXPECT_EQ(model.pageTitle(), "Rune");  // Not a page path: the current title stays.

    // Back to a page address without "/w/": its last path component.
    WikiBrowserModel other(services, "Start", "https://oldschool.runescape.wiki/Rune_ore");
    run(other.navigate("https://oldschool.runescape.wiki/w/Coal"));
    // The fallback takes the path component as it is, so the underscore in "Rune_ore" stays. The
    // title "Start" given at construction is not brought back.
    run(other.goBack());
    EXPECT_EQ(other.pageTitle(), "Rune_ore");
}

// The two sources are joined by "or": a pin in either is enough, and a missing history row counts
// as not pinned.
TEST(WikiBrowserModel, APageIsPinnedWhenTheHistoryOrTheCacheSaysSo) {
    struct PinCase {
        std::optional<bool> historyPinned;  // nothing: no history row
        bool cachePinned;
        bool expected;
    };
    const PinCase cases[] = {{true, false, true},
                             {false, true, true},
                             {false, false, false},
                             {std::nullopt, true, true},
                             {std::nullopt, false, false}};
    // Services and model are built anew for each case, so no row or pin carries over.
    for (const auto& c : cases) {
        FakeWikiServices services;
        services.pages[runeURL] = cachedPage("Rune", runeURL, c.cachePinned);
        if (c.historyPinned) {
            services.historyRows[runeURL] = historyRow("row-1", *c.historyPinned);
        }
        WikiBrowserModel model(services, "Rune", runeURL);
        run(model.loadInitialPage());
        EXPECT_EQ(model.isPinned(), c.expected);
    }
}

TEST(WikiBrowserModel, TogglingPublishesAtOnceAndSendsEachChange) {
    FakeWikiServices services;
    services.pages[runeURL] = cachedPage("Rune", runeURL);
    services.historyRows[runeURL] = historyRow("row-7", false);
    WikiBrowserModel model(services, "Rune", runeURL);
    run(model.loadInitialPage());
    run(model.togglePinned());
    // The flag flips although the fake changes nothing in its tables, so the model does not depend
    // on a reload to show the pin.
    EXPECT_TRUE(model.isPinned());
    EXPECT_EQ(WikiBrowserSheetContent::of(model, {}).pinLabel, "Saved offline");
    run(model.togglePinned());
    EXPECT_FALSE(model.isPinned());
    using Pin = std::tuple<std::string, bool, std::optional<std::string>>;
    // Both calls carry the id of the history row that came back when the view was recorded, so the
    // history entry can be updated along with the cache.
    EXPECT_EQ(services.pins, (std::vector<Pin>{{runeURL, true, "row-7"}, {runeURL, false, "row-7"}}));
}

TEST(WikiBrowserModel, PinningAPageNeverFetchedSaysItIsSavedWhenNextOnline) {
    FakeWikiServices services;  // offline: no page comes
    WikiBrowserModel model(services, "Rune", runeURL);
    // The load throws inside the service, and the model is left without a document. That is what
    // separates a pending pin from a saved one in the label below.
    run(model.loadInitialPage());
    EXPECT_EQ(WikiBrowserSheetContent::of(model, {}).pinLabel, "Save for offline");
    run(model.togglePinned());
    const auto content = WikiBrowserSheetContent::of(model, {});
    EXPECT_EQ(content.pinLabel, "Saves when next online");
    EXPECT_EQ(content.pinToolTip, WikiBrowserSheetContent::pendingPinHelp);
    using Pin = std::tuple<std::string, bool, std::optional<std::string>>;
    // Without a history row there is no id to pass on, but the pin is still sent.
    EXPECT_EQ(services.pins, (std::vector<Pin>{{runeURL, true, std::nullopt}}));

    // Once the page comes it reads as saved.
    services.pages[runeURL] = cachedPage("Rune", runeURL, true);
    // The initial load may be run again on the same model after a failure. It now brings a
    // document, so the label changes from waiting to saved.
    run(model.loadInitialPage());
    EXPECT_EQ(WikiBrowserSheetContent::of(model, {}).pinLabel, "Saved offline");
}

TEST(WikiBrowserModel, OnlyTheLatestOfOverlappingLoadsPublishes) {
    FakeWikiServices services;
    const std::string coalURL = "https://oldschool.runescape.wiki/w/Coal";
    services.pages[runeURL] = cachedPage("Rune", runeURL);
    // The older page is pinned in both the cache and the history while Coal is pinned in neither,
    // so anything the late load let through would show in isPinned or in the row id.
    services.pages[platebodyLink] = cachedPage("Rune platebody", platebodyURL, true);
    services.pages[coalURL] = cachedPage("Coal", coalURL);
    services.historyRows[platebodyLink] = historyRow("row-platebody", true);
    services.historyRows[coalURL] = historyRow("row-coal", false);
    ManualExecutor slow;
    ManualExecutor fast;
    // Separate executors let the test choose the order in which the loads finish, here the reverse
    // of the order in which they began.
    services.holds[platebodyLink] = &slow;
    services.holds[coalURL] = &fast;
    WikiBrowserModel model(services, "Rune", runeURL);
    run(model.loadInitialPage());

    run(model.navigate(platebodyLink));
    run(model.navigate(coalURL));
    fast.runUntilIdle();
    slow.runUntilIdle();  // The older load finishes last and is dropped whole.
    EXPECT_EQ(model.pageTitle(), "Coal");
    EXPECT_EQ(model.htmlToLoad(), "<html><body>Coal</body></html>");
    EXPECT_FALSE(model.isPinned());
    // The toggle shows which address and history row the model holds on to. Both must belong to
    // Coal, or the pin would land on the wrong page.
    run(model.togglePinned());
    ASSERT_EQ(services.pins.size(), 1U);
    EXPECT_EQ(std::get<0>(services.pins[0]), coalURL);
    EXPECT_EQ(std::get<2>(services.pins[0]), "row-coal");
}

TEST(WikiBrowserModel, AFailedLoadKeepsThePreviousDocumentAndSaysWhy) {
    FakeWikiServices services;
    const std::string missingURL = "https://oldschool.runescape.wiki/w/Missing";
    services.pages[runeURL] = cachedPage("Rune", runeURL);
    WikiBrowserModel model(services, "Rune", runeURL);
    run(model.loadInitialPage());
    run(model.navigate(missingURL));
    EXPECT_EQ(model.pageTitle(), "Missing");
    EXPECT_EQ(model.pageURL(), missingURL);
    EXPECT_EQ(model.htmlToLoad(), "<html><body>Rune</body></html>");
    // The issue is the text of the thrown error, passed on unchanged.
    EXPECT_EQ(model.loadIssue(), std::string(WikiPageCacheError::transportFailed("Couldn't connect").what()));
    EXPECT_EQ(model.freshness(), (Freshness{FreshnessState::failed, std::nullopt}));
    EXPECT_FALSE(model.isLoading());
    const auto content = WikiBrowserSheetContent::of(model, {});
    // The old document is still there to show, so the area stays on the page despite the failure,
    // and the failed state gets no badge.
    EXPECT_EQ(content.pageArea, WikiBrowserSheetContent::PageArea::page);
    EXPECT_FALSE(content.badge.has_value());

    // A model whose first load fails has no earlier document to keep, so the whole area turns to
    // unavailable and carries the issue as its message.
    WikiBrowserModel first(services, "Missing", missingURL);
    run(first.loadInitialPage());
    const auto unavailable = WikiBrowserSheetContent::of(first, {});
    EXPECT_EQ(unavailable.pageArea, WikiBrowserSheetContent::PageArea::unavailable);
    EXPECT_EQ(unavailable.areaMessage, *first.loadIssue());
}

TEST(WikiBrowserModel, AClosedSheetDropsItsInitialLoad) {
    FakeWikiServices services;
    services.pages[runeURL] = cachedPage("Rune", runeURL);
    ManualExecutor hold;
    services.holds[runeURL] = &hold;
    WikiBrowserModel model(services, "Rune", runeURL);
    run(model.loadInitialPage());
    // The load is already waiting in the fake, which does not look at the stop token. Draining the
    // hold therefore still delivers a page, and the missing HTML shows that the model discards it.
    model.cancelInitialLoad();
    hold.runUntilIdle();
    EXPECT_FALSE(model.htmlToLoad().has_value());
}

}  // namespace
}  // namespace orvane
