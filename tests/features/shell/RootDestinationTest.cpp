/*
 * Checks the table of main destinations: their raw values, titles, artwork names, the order of the
 * navigation list and the one shown at start. Raw values and titles are separate sets of words, so
 * codex is titled "Library" but parses only from "codex".
 */
#include "features/shell/RootDestination.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(RootDestination, ParsesOnlyExactRawValues) {
    EXPECT_EQ(fromString<RootDestination>("routines"), RootDestination::routines);
    EXPECT_EQ(fromString<RootDestination>("codex"), RootDestination::codex);
    // Titles, capital letters and surrounding spaces are all refused; the parser neither trims nor
    // ignores case.
    for (const char* text : {"Library", "Today", " today", "today ", ""}) {
        EXPECT_FALSE(fromString<RootDestination>(text).has_value()) << '"' << text << '"';
    }
}

TEST(RootDestination, TitlesAndArtworkDifferWhereTheWindowSaysSo) {
    EXPECT_EQ(rootDestinationTitle(RootDestination::routines), "Plans");
    EXPECT_EQ(rootDestinationTitle(RootDestination::codex), "Library");
    EXPECT_EQ(rootDestinationTitle(RootDestination::profile), "Account");
    EXPECT_EQ(toString(RootDestination::codex), "codex");
    EXPECT_EQ(rootDestinationAssetName(RootDestination::sessions), "SessionHourglass");
    EXPECT_EQ(rootDestinationAssetName(RootDestination::profile), "NavProfile");
    EXPECT_EQ(rootDestinationSystemImage(RootDestination::profile), "person.crop.circle");
}

TEST(RootDestination, NavigationListsSevenWithoutSettings) {
    EXPECT_EQ(allRootDestinations().size(), 8u);
    EXPECT_EQ(allRootDestinations().front(), RootDestination::today);
    const auto listed = navigationDestinations();
    // The ASSERT guards front() and back(), which are undefined on an empty list.
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed.front(), RootDestination::today);
    EXPECT_EQ(listed.back(), RootDestination::profile);
}

TEST(RootDestination, OpensOnToolsWhileAPracticeScenarioWaits) {
    EXPECT_EQ(initialRootDestination(std::nullopt), RootDestination::today);
    // An empty scenario name still counts as waiting: the choice depends on whether a value is
    // present, not on its text.
    EXPECT_EQ(initialRootDestination(std::string()), RootDestination::tools);
    EXPECT_EQ(initialRootDestination(std::string("jad")), RootDestination::tools);
}

}  // namespace
}  // namespace orvane
