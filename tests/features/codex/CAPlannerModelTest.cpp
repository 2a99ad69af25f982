/*
 * Drives the planner model through its setters and reads the state back; the first call fetches a
 * property and the second its value. Observers count changes. Search hits become a set of task
 * IDs, judged against the text held at that moment, so the text must be set before results are
 * applied.
 */
#include "features/codex/CAPlannerModel.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(CAPlannerModelTest, StartsWithDefaultsAndEqualAssignmentsStayQuiet) {
    CAPlannerModel model;
    EXPECT_FALSE(model.tierFilter()());
    EXPECT_FALSE(model.typeFilter()());
    EXPECT_FALSE(model.bossFilter()());
    EXPECT_EQ(model.completedFilter()(), CACompletedFilter::all);
    EXPECT_EQ(model.searchText()(), "");
    EXPECT_FALSE(model.ftsMatchedIDs()());

    int notices = 0;
    const auto a = model.observeCompletedFilter([&](const CACompletedFilter&) { ++notices; });
    const auto b = model.observeTierFilter([&](const auto&) { ++notices; });
    const auto c = model.observeSearchText([&](const std::string&) { ++notices; });
    const auto d = model.observeFtsMatchedIDs([&](const auto&) { ++notices; });
    model.setCompletedFilter(CACompletedFilter::all);
    model.setTierFilter(std::nullopt);
    model.setSearchText("");
    model.applySearchResults({});
    EXPECT_EQ(notices, 0);
    model.setCompletedFilter(CACompletedFilter::completed);
    model.setTierFilter(CombatAchievementTier::elite);
    model.setSearchText("  jad ");
    // Three setters changed a value, one notice each. The padded text is stored untrimmed.
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(model.searchText()(), "  jad ");
    model.setTierFilter(CombatAchievementTier::elite);
    EXPECT_EQ(notices, 3);
}

TEST(CAPlannerModelTest, SearchResultsFollowTheCurrentText) {
    CAPlannerModel model;
    const std::vector<GameSearchResult> hits = {
        {"ca_task", "1", "One"}, {"CA_TASK", "2", "Two"}, {"item", "3", "Three"}, {"ca_task", "1", "One again"}};
    // Text of spaces, newlines and tabs counts as no search, so the hits are ignored.
    model.setSearchText(" \n\t");
    model.applySearchResults(hits);
    EXPECT_FALSE(model.ftsMatchedIDs()());

    model.setSearchText("one");
    // Hits without a ca_task leave an engaged but empty set, meaning a search that found nothing;
    // nullopt means no search at all.
    model.applySearchResults({{"item", "whip", "Whip"}, {"boss", "obor", "Obor"}});
    ASSERT_TRUE(model.ftsMatchedIDs()());
    EXPECT_TRUE(model.ftsMatchedIDs()()->empty());

    // From four hits one ID remains: CA_TASK differs in case, item is another type, and the
    // repeated key 1 collapses in the set.
    model.applySearchResults(hits);
    EXPECT_EQ(model.ftsMatchedIDs()(), (std::set<std::string>{"1"}));

    // Editing the text alone keeps the matches until the next search.
    model.setSearchText("");
    EXPECT_EQ(model.ftsMatchedIDs()(), (std::set<std::string>{"1"}));
    model.applySearchResults(hits);
    EXPECT_FALSE(model.ftsMatchedIDs()());
}

}  // namespace
}  // namespace orvane
