/*
 * Drives the wiki part of the app model through the harness and checks that the page cache and the
 * profile's wiki history agree on which pages are pinned. Most tests load the page into the cache
 * first, then record a view, then pin, and read both sides back. Recording a view needs a profile,
 * so tests that look at the history create one before anything else. The harness supplies the
 * scripted transport, the data folder and the runner for the coroutine calls.
 */
#include <gtest/gtest.h>

#include "features/wiki/WikiSupport.h"
#include "model/DevAppModel.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

const std::string whip = "https://oldschool.runescape.wiki/w/Abyssal_whip";

// Stores the page in the model's cache through the harness transport.
void cachePage(DevAppModelHarness& harness, DevAppModel& model) {
    // The reply has to be queued before loadPage runs, because the load is what asks the transport
    // for the page.
    harness.transport->script(
        HTTPTransportResponse(R"({"parse":{"title":"Abyssal whip","text":{"*":"<p>whip</p>"}}})", 200, {}));
    model.wikiModel().pageCache()->loadPage("Abyssal whip", whip);
}

std::optional<WikiHistoryEntry> recordView(DevAppModelHarness& harness, DevAppModel& model) {
    std::optional<WikiHistoryEntry> entry;
    // The lambda captures nothing and takes the model and the result as parameters. A coroutine
    // keeps its parameters in its own frame, whereas captures would live in the temporary closure
    // and could dangle after a suspension. Both references point at objects that outlive the run
    // call.
    harness.run([](DevAppModel& m, std::optional<WikiHistoryEntry>& out) -> Task<void> {
        out = co_await m.wikiModel().recordPageView("Abyssal whip", whip);
    }(model, entry));
    return entry;
}

TEST(DevAppModelWiki, OneCacheInTheDataFolder) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    // Compares the pointers, not the contents: two calls must hand out the same cache.
    EXPECT_EQ(model->wikiModel().pageCache(), model->wikiModel().pageCache());
    EXPECT_EQ(model->wikiModel().pageCache()->directory(), harness.dataFolder() / "WikiCache");
}

TEST(DevAppModelWiki, WithoutAProfileNothingIsRecordedButPinsReachTheCache) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    cachePage(harness, *model);
    EXPECT_FALSE(recordView(harness, *model));
    // No view was recorded, so there is no history id to pass; the pin must still reach the cache
    // without raising an issue.
    harness.run(model->wikiModel().setPagePinned(whip, true, std::nullopt));
    EXPECT_TRUE(model->wikiModel().pageCache()->isPinned(whip));
    EXPECT_FALSE(model->companionIssue().has_value());
}

TEST(DevAppModelWiki, ARevisitOfAPagePinnedInTheHistoryPinsItInTheCache) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    cachePage(harness, *model);
    const auto first = recordView(harness, *model);
    ASSERT_TRUE(first);
    // Pins straight in the database, past the wiki model, so the cache is not told. The check
    // below proves the two sides differ before the revisit; otherwise the last check would show
    // nothing.
    model->playerDatabase()->setWikiPagePinned(first->id, true);
    EXPECT_FALSE(model->wikiModel().pageCache()->isPinned(whip));
    const auto again = recordView(harness, *model);
    ASSERT_TRUE(again);
    // A revisit returns the entry that is already there, which is how its stored pin can be found.
    EXPECT_EQ(again->id, first->id);
    EXPECT_TRUE(model->wikiModel().pageCache()->isPinned(whip));
}

TEST(DevAppModelWiki, ACacheFailureWhilePinningLeavesTheHistory) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    cachePage(harness, *model);
    const auto entry = recordView(harness, *model);
    ASSERT_TRUE(entry);
    // A folder in place of the index makes the cache's write fail.
    const auto index = model->wikiModel().pageCache()->directory() / "index.json";
    // The file must go first, since create_directory cannot put a folder where a regular file
    // stands.
    std::filesystem::remove(index);
    std::filesystem::create_directory(index);
    harness.run(model->wikiModel().setPagePinned(whip, true, entry->id));
    EXPECT_TRUE(model->companionIssue().has_value());
    const auto history = model->playerDatabase()->fetchWikiHistory(*model->activeProfileID());
    ASSERT_EQ(history.size(), 1u);
    // With the cache write failed, the history must not claim a pin that the cache does not hold.
    EXPECT_FALSE(history[0].isPinned);

    std::filesystem::remove(index);
    // Clears the earlier issue so that the check after the retry can only see a new one.
    model->companionIssue.set(std::nullopt);
    harness.run(model->wikiModel().setPagePinned(whip, true, entry->id));
    EXPECT_FALSE(model->companionIssue().has_value());
    EXPECT_TRUE(model->playerDatabase()->fetchWikiHistory(*model->activeProfileID())[0].isPinned);
}

}  // namespace
}  // namespace orvane
