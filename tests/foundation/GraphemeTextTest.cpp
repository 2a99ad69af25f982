/*
 * Checks that text is measured and cut by grapheme cluster, not by byte or code point. One table
 * drives both the count and the cluster list, so the two have to agree, and prefix is then held to
 * the same boundaries.
 */
#include "foundation/GraphemeText.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(GraphemeText, CountsUserPerceivedCharacters) {
    struct Case {
        std::string text;
        std::size_t count;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\r\nb", 3},                                      // CR LF is one character
        {"e\u0301", 1},                                     // e + combining acute
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},  // family joined by ZWJ
        {"\U0001F1EC\U0001F1E7x", 2},                       // flag + x
        {"caf\u00E9", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GraphemeText::count(c.text), c.count) << c.text;
        EXPECT_EQ(GraphemeText::clusters(c.text).size(), c.count) << c.text;
    }
}

TEST(GraphemeText, PrefixNeverSplitsACluster) {
    EXPECT_EQ(GraphemeText::prefix("abcdef", 3), "abc");
    EXPECT_EQ(GraphemeText::prefix("ab", 48), "ab");
    EXPECT_EQ(GraphemeText::prefix("ab", 0), "");
    // A cluster here is three bytes, so a limit of 2 keeps six bytes. Counting code points instead
    // would return only the first accented letter.
    EXPECT_EQ(GraphemeText::prefix("e\u0301e\u0301e\u0301", 2), "e\u0301e\u0301");
    EXPECT_EQ(GraphemeText::prefix("x\r\ny", 2), "x\r\n");
}

}  // namespace
}  // namespace orvane
