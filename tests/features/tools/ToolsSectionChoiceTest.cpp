/*
 * Covers how the tools page picks its section from stored text, how a choice is written back, and
 * how sections are grouped into tabs. Resolving is checked first as a plain function of the text
 * and the practice override, then through UserDefaults, where a second key can force the practice
 * section. The grouping test fixes the order and titles of the tabs and the width at which they
 * become grouped.
 */
#include "features/tools/ToolsSectionChoice.h"

#include <gtest/gtest.h>

#include "foundation/UserDefaults.h"

namespace orvane {
namespace {

// The match is exact: other capitals, a leading space or empty text fall back to money-making. The
// override wins even over valid stored text, as the watchlist case shows.
TEST(ToolsSectionChoice, StoredTextPicksTheTool) {
    struct Case {
        std::optional<std::string> stored;
        bool practiceOverride;
        ToolsSection shown;
    };
    const Case cases[] = {
        {std::nullopt, false, ToolsSection::moneyMaking}, {"bankValue", false, ToolsSection::bankValue},
        {"BankValue", false, ToolsSection::moneyMaking},  {"", false, ToolsSection::moneyMaking},
        {" watchlist", false, ToolsSection::moneyMaking}, {"watchlist", true, ToolsSection::practice},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolsSectionChoice::resolve(c.stored, c.practiceOverride), c.shown) << c.stored.value_or("(none)");
    }
}

TEST(ToolsSectionChoice, ReadsAndWritesTheDefaultsWithoutRewritingUnknownText) {
    UserDefaults defaults;
    defaults.setValue(ToolsSectionChoice::sectionKey, "BankValue");
    EXPECT_EQ(ToolsSectionChoice::current(defaults), ToolsSection::moneyMaking);
    // Reading falls back without touching the store, so text this code does not recognise is still
    // there afterwards.
    EXPECT_EQ(defaults.stringValue(ToolsSectionChoice::sectionKey), "BankValue");
    // The testing key acts with any string, the empty one included.
    defaults.setValue(ToolsSectionChoice::backgroundPracticeKey, "");
    EXPECT_EQ(ToolsSectionChoice::current(defaults), ToolsSection::practice);
    // The key forces practice for as long as it is present, so it must go before the chosen
    // section can show.
    defaults.remove(ToolsSectionChoice::backgroundPracticeKey);
    ToolsSectionChoice::choose(defaults, ToolsSection::attempts);
    EXPECT_EQ(defaults.stringValue(ToolsSectionChoice::sectionKey), "attempts");
    EXPECT_EQ(ToolsSectionChoice::current(defaults), ToolsSection::attempts);
}

TEST(ToolsSection, GroupsHoldTheirToolsInTabOrder) {
    std::vector<std::string> grouped;
    for (const auto& [group, raw] : EnumText<ToolGroup>::values) {
        // Each group becomes one string, its title followed by its sections, so a single
        // comparison covers membership, titles and order.
        std::string line(toolGroupTitle(group));
        for (const auto section : toolsSections(group)) {
            line.append("|").append(toolsSectionTitle(section));
        }
        grouped.push_back(line);
    }
    EXPECT_EQ(grouped, (std::vector<std::string>{"Combat|DPS calculator|Prayer drain",
                                                 "Economy|Money-making|GE watchlist|Bank value",
                                                 "Progress|CA planner|Attempts|XP to target", "Practice|Practice"}));
    // The limit is inclusive: 600 is grouped, and half a unit less is not.
    EXPECT_TRUE(toolsTabBarIsGrouped(600));
    EXPECT_FALSE(toolsTabBarIsGrouped(599.5));
}

}  // namespace
}  // namespace orvane
