/*
 * Tests the page cache against a real temporary folder, with a scripted transport and a clock set
 * by hand. Loads go through the cache to the transport and end up as one HTML file per page plus a
 * shared index, and the tests check the returned page, the files and the number of requests.
 * Opening a second cache on the same folder shows what was really written to disk, as opposed to
 * what the first one holds in memory. Replies must be scripted before the load that uses them,
 * since they are taken in order.
 */
#include "features/wiki/WikiPageCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <latch>
#include <thread>

#include "features/wiki/WikiFakes.h"
#include "features/wiki/WikiPageCacheError.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/JsonDecoding.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedWikiTransport;
using testing::WikiTestClock;

const std::string whip = "https://oldschool.runescape.wiki/w/Abyssal_whip";

// Read as binary so the comparison is byte for byte. A file that cannot be opened reads as an
// empty string.
std::string readFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::string pageURL(int number) { return "https://oldschool.runescape.wiki/w/Page_" + std::to_string(number); }

// The order of the members matters: `cache` is initialised by open(), which uses the folder,
// transport and clock, so these must be declared before it. In reverse, the cache is destroyed
// before its folder.
struct CacheHarness {
    testing::TempDirectory folder;
    std::shared_ptr<ScriptedWikiTransport> transport = std::make_shared<ScriptedWikiTransport>();
    // 09:00 on 1 March 2026. Expected timestamps and file names below are spelled out from this
    // start, so changing it breaks them.
    std::shared_ptr<WikiTestClock> clock =
        std::make_shared<WikiTestClock>(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(9));
    std::unique_ptr<WikiPageCache> cache = open();

    // Gives another cache on the same folder, transport and clock. Tests use it as a restart, and
    // requests it makes count in the same transport.
    std::unique_ptr<WikiPageCache> open() {
        return std::make_unique<WikiPageCache>(folder.path(), transport, "1.0", clock);
    }
    fs::path pageFile(const std::string& url) const { return folder / (WikiSupport::cacheKey(url) + ".html"); }
    fs::path index() const { return folder / "index.json"; }
};

TEST(WikiPageCache, StoresAFetchedPageAndItsIndex) {
    CacheHarness h;
    EXPECT_FALSE(fs::exists(h.index()));
    h.transport->script(ScriptedWikiTransport::page("Abyssal whip", "<p>whip</p>"));
    // The title in the reply wins over "asked", the title passed in.
    const auto page = h.cache->loadPage("asked", whip + "#Drops");
    EXPECT_EQ(page.title, "Abyssal whip");
    EXPECT_EQ(page.pageURL, whip + "#Drops");
    EXPECT_EQ(page.freshness.state, FreshnessState::cached);
    EXPECT_EQ(page.freshness.observedAt, page.fetchedAt);
    // The returned address keeps "#Drops", but the file is found under the key of the address
    // without it, so the fragment plays no part in the key.
    EXPECT_EQ(readFile(h.pageFile(whip)), page.html);
    EXPECT_EQ(page.html, WikiSupport::styledHTML("<p>whip</p>", "Abyssal whip"));

    const std::string index = readFile(h.index());
    // The exact text is pinned down: keys in alphabetical order, two-space indents, UTC times in
    // whole seconds and no newline at the end.
    EXPECT_EQ(index,
              "[\n"
              "  {\n"
              "    \"cacheKey\": \"" +
                  WikiSupport::cacheKey(whip) +
                  "\",\n"
                  "    \"fetchedAt\": \"2026-03-01T09:00:00Z\",\n"
                  "    \"lastAccessedAt\": \"2026-03-01T09:00:00Z\",\n"
                  "    \"pageURL\": \"" +
                  whip +
                  "#Drops\",\n"
                  "    \"pinned\": false,\n"
                  "    \"title\": \"Abyssal whip\"\n"
                  "  }\n"
                  "]");
    // Another spelling of the address is the same entry, and a reopened cache reads it back.
    const auto reopened = h.open();
    // This spelling lacks "/w/" and starts with a small letter, yet maps to the same key, so the
    // request count stays at 1.
    const auto again = reopened->loadPage("x", "https://oldschool.runescape.wiki/abyssal_whip");
    EXPECT_EQ(again.html, page.html);
    EXPECT_EQ(h.transport->requestCount(), 1u);
    EXPECT_EQ(reopened->entries().size(), 1u);
}

TEST(WikiPageCache, ServesCopiesForThirtyDaysThenRefetchesOrFallsBack) {
    CacheHarness h;
    h.cache->loadPage("t", whip);
    // 30 days of 86,400 seconds make 2,592,000. A copy of exactly that age is still served without
    // a request.
    h.clock->advance(std::chrono::seconds(2'592'000));
    EXPECT_EQ(h.cache->loadPage("t", whip).freshness.state, FreshnessState::cached);
    EXPECT_EQ(h.transport->requestCount(), 1u);

    // One second past the limit triggers a refetch. The age counts from the fetch, so the read
    // just before did not extend it.
    h.clock->advance(std::chrono::seconds(1));
    h.transport->script(ScriptedWikiTransport::unreachable());
    const auto stale = h.cache->loadPage("t", whip);
    EXPECT_EQ(stale.freshness.state, FreshnessState::stale);
    EXPECT_EQ(h.transport->requestCount(), 2u);

    // The failed refetch left the fetch time as it was, so the copy is still too old and this load
    // asks the wiki again.
    h.transport->script(ScriptedWikiTransport::page("New", "<p>new</p>"));
    const auto fresh = h.cache->loadPage("t", whip);
    EXPECT_EQ(fresh.freshness.state, FreshnessState::cached);
    EXPECT_EQ(fresh.title, "New");
    EXPECT_EQ(fresh.fetchedAt, h.clock->now());

    // Forced with the wiki unreachable: the minute-old copy, marked stale.
    h.clock->advance(std::chrono::seconds(60));
    h.transport->script(ScriptedWikiTransport::unreachable());
    const auto forced = h.cache->loadPage("t", whip, true);
    EXPECT_EQ(forced.freshness.state, FreshnessState::stale);
    EXPECT_EQ(forced.title, "New");
}

TEST(WikiPageCache, RefusesOtherHostsAndPassesOnFailuresWithoutACopy) {
    CacheHarness h;
    // The parent domain, a subdomain and an address without a host are all refused, so the host
    // has to match exactly.
    for (const char* url :
         {"https://runescape.wiki/w/Abyssal_whip", "https://a.oldschool.runescape.wiki/w/X", "/w/X"}) {
        try {
            h.cache->loadPage("t", url);
            ADD_FAILURE() << url;
        } catch (const WikiPageCacheError& error) {
            EXPECT_STREQ(error.what(), "This link is not a supported OSRS Wiki page.");
        }
    }
    // The refusal comes before anything is sent or written.
    EXPECT_EQ(h.transport->requestCount(), 0u);
    EXPECT_TRUE(fs::is_empty(h.folder.path()));

    h.transport->script(HTTPTransportResponse("{}", 404, {}));
    try {
        h.cache->loadPage("t", whip);
        ADD_FAILURE();
    } catch (const WikiPageCacheError& error) {
        EXPECT_STREQ(error.what(), "HTTP 404");
    }
    // An error reply leaves neither a page file nor an index entry behind.
    EXPECT_TRUE(fs::is_empty(h.folder.path()));
}

TEST(WikiPageCache, APinSetDuringARefetchSurvivesIt) {
    CacheHarness h;
    h.cache->loadPage("t", whip);
    // The latch reports that the request is under way and the promise keeps it there, so the pin
    // is certain to fall between the start of the load and its reply.
    std::latch requestStarted(1);
    std::promise<void> release;
    auto released = release.get_future().share();
    h.transport->beforeReply = [&] {
        requestStarted.count_down();
        released.wait();
    };
    // The async policy is needed: a deferred task would not start until get(), and the wait on the
    // next line would never end.
    auto load = std::async(std::launch::async, [&] { return h.cache->loadPage("t", whip, true); });
    requestStarted.wait();
    h.cache->setPinned(whip + "#Drops", true);  // would deadlock if the lock were held
    release.set_value();
    // The load must merge the pin as it stands when the reply arrives. Writing back the state from
    // its start would lose it.
    EXPECT_TRUE(load.get().pinned);
    EXPECT_TRUE(h.cache->isPinned(whip));
    EXPECT_TRUE(h.open()->isPinned(whip));
}

TEST(WikiPageCache, APinOnAPageNeverFetchedWaitsForItsFirstCopy) {
    CacheHarness h;
    h.cache->setPinned(whip, true);
    h.cache->setPinned("https://example.com/w/Abyssal_whip", true);  // not the wiki: nothing waits
    // A waiting pin is kept apart from a real one: isPinned stays false and no index is written
    // until there is a page to store.
    EXPECT_FALSE(h.cache->isPinned(whip));
    EXPECT_TRUE(h.cache->isPinPending(whip));
    EXPECT_FALSE(fs::exists(h.index()));
    EXPECT_EQ(h.open()->pendingPinCount(), 1u);  // kept across a restart

    // Still offline: the pin keeps waiting.
    h.transport->script(ScriptedWikiTransport::unreachable());
    // The result counts the pins that were fulfilled, so a failed fetch gives 0 and leaves the pin
    // waiting.
    EXPECT_EQ(h.cache->fetchPendingPins(), 0u);
    EXPECT_TRUE(h.cache->isPinPending(whip));

    // The wiki answers: the page is stored pinned and the wait is over, on disk too.
    h.transport->script(ScriptedWikiTransport::page("Abyssal whip", "<p>whip</p>"));
    EXPECT_EQ(h.cache->fetchPendingPins(), 1u);
    EXPECT_TRUE(h.cache->isPinned(whip));
    EXPECT_FALSE(h.cache->isPinPending(whip));
    const auto reopened = h.open();
    EXPECT_TRUE(reopened->isPinned(whip));
    EXPECT_EQ(reopened->pendingPinCount(), 0u);
    EXPECT_FALSE(fs::exists(h.folder / "pending-pins.json"));

    // A first copy the viewer fetches keeps the promise as well; unpinning first withdraws it.
    h.cache->setPinned(pageURL(1), true);
    h.cache->setPinned(pageURL(2), true);
    h.cache->setPinned(pageURL(2), false);
    EXPECT_TRUE(h.cache->loadPage("t", pageURL(1)).pinned);
    EXPECT_FALSE(h.cache->loadPage("t", pageURL(2)).pinned);
    EXPECT_EQ(h.cache->pendingPinCount(), 0u);
}

TEST(WikiPageCache, EvictsTheLeastRecentlyUsedUnpinnedPagePastTwoHundred) {
    CacheHarness h;
    // The pinned pages are loaded first and are among the oldest, so they would be early to go if
    // pins did not exempt them.
    for (int number = 0; number < 3; ++number) {
        h.cache->loadPage("t", pageURL(1000 + number));
        h.cache->setPinned(pageURL(1000 + number), true);
    }
    for (int number = 0; number < 200; ++number) {
        h.cache->loadPage("t", pageURL(number));
        // A second between loads gives the pages distinct access times, so the order of eviction
        // is settled.
        h.clock->advance(std::chrono::seconds(1));
    }
    // Reading page 0 again makes page 1 the oldest.
    h.cache->cachedPage(pageURL(0));
    EXPECT_EQ(h.cache->unpinnedEntryCount(), 200u);
    // This is the 201st unpinned page, so one has to go. Page 1, last used one second after the
    // start, is now older than page 0, which was just read.
    h.cache->loadPage("t", pageURL(200));
    EXPECT_EQ(h.cache->unpinnedEntryCount(), 200u);
    EXPECT_FALSE(h.cache->cachedPage(pageURL(1)));
    EXPECT_FALSE(fs::exists(h.pageFile(pageURL(1))));
    for (int kept : {0, 2, 200, 1000, 1001, 1002}) {
        EXPECT_TRUE(fs::exists(h.pageFile(pageURL(kept)))) << kept;
    }
    // 200 unpinned pages and the 3 pinned ones, which do not count towards the limit.
    EXPECT_EQ(h.open()->entries().size(), 203u);
}

TEST(WikiPageCache, FetchesAgainWhenAPageFileWasDeleted) {
    CacheHarness h;
    h.cache->loadPage("t", whip);
    h.cache->setPinned(whip, true);
    fs::remove(h.pageFile(whip));
    EXPECT_FALSE(h.cache->cachedPage(whip));
    // The entry is kept while the file is gone, so the pin outlives the refetch.
    EXPECT_TRUE(h.cache->isPinned(whip));
    const auto page = h.cache->loadPage("t", whip);
    // The entry is still fresh by age, but without its file it cannot be served, so a second
    // request goes out.
    EXPECT_EQ(h.transport->requestCount(), 2u);
    EXPECT_EQ(page.freshness.state, FreshnessState::cached);
    EXPECT_TRUE(fs::exists(h.pageFile(whip)));
    EXPECT_TRUE(page.pinned);
    EXPECT_TRUE(h.open()->isPinned(whip));

    // An unpinned entry without its file is dropped, as nothing of it is left.
    const auto other = pageURL(7);
    h.cache->loadPage("t", other);
    fs::remove(h.pageFile(other));
    EXPECT_FALSE(h.cache->cachedPage(other));
    // Only the pinned page is left.
    EXPECT_EQ(h.cache->entries().size(), 1u);
}

TEST(WikiPageCache, SetsADamagedIndexAsideAndStaysInItsFolder) {
    // The samples fail at different depths: text that is not JSON, an object where a list is
    // needed, a key that leads out of the folder, and a fetch time that is not a date.
    const std::vector<std::string> damaged = {
        "not json",
        R"({"cacheKey":"x"})",
        // A key that would name a file outside the folder.
        R"([{"cacheKey":"../../evil","title":"t","pageURL":"u","fetchedAt":"2026-01-01T00:00:00Z",)"
        R"("lastAccessedAt":"2026-01-01T00:00:00Z","pinned":false}])",
        R"([{"cacheKey":")" + std::string(64, 'a') +
            R"(","title":"t","pageURL":"u","fetchedAt":"yesterday",)"
            R"("lastAccessedAt":"2026-01-01T00:00:00Z","pinned":false}])",
    };
    for (const auto& text : damaged) {
        CacheHarness h;
        // The first cache is closed before the text is written, and the next one meets the damage
        // when it opens.
        h.cache.reset();
        std::ofstream(h.index()) << text;
        h.cache = h.open();
        EXPECT_TRUE(h.cache->entries().empty()) << text;
        // The damaged text is kept unchanged under a name that carries the clock's time, here
        // 09:00:00 on 1 March 2026 in UTC.
        EXPECT_EQ(readFile(h.folder / "index.json.corrupt-20260301T090000Z"), text);
        h.cache->loadPage("t", whip);
        // The set-aside index does not block the name, so a new one is written and can be read
        // back.
        EXPECT_EQ(h.open()->entries().size(), 1u) << text;
    }
}

TEST(WikiPageCache, AFreshPageStaysCachedWhenItsIndexCannotBeWritten) {
    CacheHarness h;
    h.cache->loadPage("t", pageURL(1));
    // A folder where the index file should go makes every index write fail.
    fs::remove(h.index());
    fs::create_directory(h.index());
    // The page itself was fetched, so the load succeeds although its index write fails, and the
    // entry lives on in memory.
    const auto page = h.cache->loadPage("t", whip);
    EXPECT_EQ(page.freshness.state, FreshnessState::cached);
    EXPECT_EQ(h.cache->entries().size(), 2u);
    // Unlike a load, a pin that cannot be saved is reported to the caller and taken back, so
    // memory does not claim a pin the disk lacks.
    EXPECT_THROW(h.cache->setPinned(whip, true), fs::filesystem_error);
    EXPECT_FALSE(h.cache->isPinned(whip));
    // Once writable again, the next write carries the entry.
    fs::remove(h.index());
    // The index is written whole, so this write also saves the entry whose own write failed, which
    // makes 2.
    h.cache->setPinned(whip, true);
    EXPECT_EQ(h.open()->entries().size(), 2u);
}

}  // namespace
}  // namespace orvane
