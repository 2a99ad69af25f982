/*
 * Checks the verdict on one guide checklist line. Skills are judged first, then quests, then
 * items, and the first stage that lacks data or falls short decides. Lacking data gives unknown, a
 * proven gap gives unmet, each with a reason, and a line that passes all stages is met.
 */
#include <gtest/gtest.h>

#include "features/teaching/GuideChecklistEvaluator.h"

namespace orvane {
namespace {

using Levels = std::optional<std::map<std::string, std::int64_t>>;
using Owned = std::optional<std::set<std::string>>;

TEST(GuideChecklistEvaluator, StagesDecideInOrderAndMissingDataIsUnknown) {
    struct Case {
        const char* name;
        GameGuideChecklistItem item;
        // No value means there is no snapshot, which gives unknown as soon as a skill is required.
        // A snapshot that lacks the skill counts it as level 0 and gives unmet instead.
        Levels levels;
        std::set<std::string> completed;
        // Matters only for quests that are not complete: an untracked one gives unknown, a tracked
        // one unmet. If a line has both kinds, unknown wins.
        std::set<std::string> tracked;
        // No value means nothing was captured, while an empty set is a capture that owns nothing.
        // Required items are alternatives, so owning one is enough.
        Owned owned;
        GuideChecklistState expected;
    };
    // Herblore 70 and Prayer 60 both miss the 78 and 70 asked for below, and the reason lists them
    // sorted although the line names Prayer first. Ranged 90 is there to meet a requirement of
    // exactly 90.
    const std::map<std::string, std::int64_t> levels = {{"Herblore", 70}, {"Prayer", 60}, {"Ranged", 90}};
    // Each item's braces hold its label, then the required skills, quests and items.
    const Case cases[] = {
        {"no requirements, nothing captured",
         {"Ready", {}, {}, {}},
         std::nullopt,
         {},
         {},
         std::nullopt,
         GuideChecklistState::met()},
        {"skills without a snapshot outrank incomplete quests and missing items",
         {"l", {{"Ranged", 70}}, {"ds2"}, {"dhcb"}},
         std::nullopt,
         {},
         {"ds2"},
         Owned{std::set<std::string>{}},
         GuideChecklistState::unknown("No hiscores snapshot")},
        {"shortfalls sort by code point, not by the line's order",
         {"l", {{"Prayer", 70}, {"Herblore", 78}}, {}, {}},
         levels,
         {},
         {},
         std::nullopt,
         GuideChecklistState::unmet("Needs Herblore 78, Prayer 70")},
        {"a skill the snapshot lacks is level 0",
         {"l", {{"Slayer", 60}}, {}, {}},
         levels,
         {},
         {},
         std::nullopt,
         GuideChecklistState::unmet("Needs Slayer 60")},
        {"names match with their letter case",
         {"l", {{"prayer", 43}}, {}, {}},
         levels,
         {},
         {},
         std::nullopt,
         GuideChecklistState::unmet("Needs prayer 43")},
        {"level 0 never fails",
         {"l", {{"Slayer", 0}}, {}, {}},
         levels,
         {},
         {},
         std::nullopt,
         GuideChecklistState::met()},
        {"exactly the level meets",
         {"l", {{"Ranged", 90}}, {}, {}},
         levels,
         {},
         {},
         std::nullopt,
         GuideChecklistState::met()},
        {"one quest untracked",
         {"l", {}, {"ds2", "fremennik-trials"}, {}},
         levels,
         {"ds2"},
         {"ds2"},
         std::nullopt,
         GuideChecklistState::unknown("Quest completion not captured")},
        {"untracked wins over tracked incomplete",
         {"l", {}, {"ds2", "sote"}, {}},
         levels,
         {},
         {"ds2"},
         std::nullopt,
         GuideChecklistState::unknown("Quest completion not captured")},
        {"tracked and incomplete",
         {"l", {}, {"ds2"}, {}},
         levels,
         {},
         {"ds2"},
         std::nullopt,
         GuideChecklistState::unmet("Required quest incomplete")},
        {"complete counts even untracked",
         {"l", {}, {"ds2"}, {}},
         levels,
         {"ds2"},
         {},
         std::nullopt,
         GuideChecklistState::met()},
        {"quests decide before items",
         {"l", {}, {"ds2"}, {"dhcb"}},
         levels,
         {},
         {"ds2"},
         std::nullopt,
         GuideChecklistState::unmet("Required quest incomplete")},
        {"no capture",
         {"l", {}, {}, {"dhcb"}},
         levels,
         {},
         {},
         std::nullopt,
         GuideChecklistState::unknown("No gear or bank capture")},
        {"an empty capture owns nothing",
         {"l", {}, {}, {"dhcb"}},
         levels,
         {},
         {},
         Owned{std::set<std::string>{}},
         GuideChecklistState::unmet("No matching item captured")},
        {"the second alternative is owned",
         {"l", {}, {}, {"dhcb", "dragon-hunter-lance"}},
         levels,
         {},
         {},
         Owned{std::set<std::string>{"dragon-hunter-lance"}},
         GuideChecklistState::met()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuideChecklistEvaluator::evaluate(c.item, c.levels, c.completed, c.tracked, c.owned), c.expected)
            << c.name;
    }
}

TEST(GuideChecklistEvaluator, StatesCompareByCaseAndReason) {
    EXPECT_EQ(GuideChecklistState::unmet("x"), GuideChecklistState::unmet("x"));
    // The same reason text under another verdict must not compare equal, or the table above could
    // not tell unmet from unknown.
    EXPECT_NE(GuideChecklistState::unmet("x"), GuideChecklistState::unknown("x"));
}

}  // namespace
}  // namespace orvane
