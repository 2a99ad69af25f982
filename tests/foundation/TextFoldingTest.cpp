#include <gtest/gtest.h>

#include "foundation/TextFolding.h"

namespace orvane {
namespace {

TEST(TextFoldingTest, NormalizedRSN) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Zezima", "zezima"},
        {"Iron_Man-Btw 2", "ironmanbtw2"},
        {"Iron\u00A0Man", "ironman"},          // no-break space, as the game client sends it
        {"Iron\u202FMan\tX", "ironmanx"},      // narrow no-break space and a tab
        {"\u00C9LODIE", "\u00E9lodie"},        // lower case beyond ASCII
        {"", ""},
    };
    for (const auto& [rsn, key] : cases) {
        EXPECT_EQ(normalizedRSN(rsn), key) << rsn;
    }
}

}  // namespace
}  // namespace orvane
