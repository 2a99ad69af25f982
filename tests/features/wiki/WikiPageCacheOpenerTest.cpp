/*
 * Checks the order in which the opener looks for a usable folder: data, then cache, then a
 * temporary folder of its own. The test breaks one location after another by placing it beneath a
 * regular file, and opens the cache again each time.
 */
#include "features/wiki/WikiPageCacheOpener.h"

#include <gtest/gtest.h>

#include <fstream>

#include "features/wiki/WikiFakes.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

TEST(WikiPageCacheOpener, FallsBackToPrivateFoldersAndNeverASharedName) {
    testing::TempDirectory root;
    auto transport = std::make_shared<testing::ScriptedWikiTransport>();
    auto clock = std::make_shared<testing::WikiTestClock>(Instant{});
    // A file where the data folder should be makes it unusable.
    std::ofstream(root / "data") << "x";
    WikiPageCacheOpener::Locations locations{root / "data", root / "cache", root / "run"};
    fs::create_directory(root / "run");

    auto cached = WikiPageCacheOpener::open(locations, transport, "1", clock);
    EXPECT_EQ(cached->directory(), root / "cache" / "WikiCache");
    // The masked comparison requires full rights for the owner and none for group or others.
    EXPECT_EQ(fs::status(root / "cache").permissions() & fs::perms::all, fs::perms::owner_all);

    // A path below the regular file "data" cannot be created, so the second choice now fails as
    // well.
    locations.cacheDirectory = root / "data" / "cache";
    fs::path temporary;
    {
        auto fresh = WikiPageCacheOpener::open(locations, transport, "1", clock);
        temporary = fresh->directory();
        EXPECT_EQ(temporary.parent_path(), root / "run");
        EXPECT_EQ(fs::status(temporary).permissions() & fs::perms::all, fs::perms::owner_all);
        // Opened while the first is still alive, so two caches must not end up sharing one
        // temporary folder.
        auto second = WikiPageCacheOpener::open(locations, transport, "1", clock);
        EXPECT_NE(second->directory(), temporary);
    }
    // The temporary folder goes away with the cache that uses it.
    EXPECT_FALSE(fs::exists(temporary));

    // With no folder at all the cache still answers, failing per call.
    locations.temporaryParent = root / "data" / "run";
    auto last = WikiPageCacheOpener::open(locations, transport, "1", clock);
    EXPECT_FALSE(last->isPinned("https://oldschool.runescape.wiki/w/X"));
    EXPECT_ANY_THROW(last->loadPage("X", "https://oldschool.runescape.wiki/w/X"));
}

}  // namespace
}  // namespace orvane
