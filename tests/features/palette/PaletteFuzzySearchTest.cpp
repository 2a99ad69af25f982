#include "features/palette/PaletteFuzzySearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvane {
namespace {

TEST(PaletteFuzzySearch, ScoresTable) {
    struct Case {
        std::string needle;
        std::string haystack;
        std::optional<int> score;
    };
    const Case cases[] = {
        // Greedy walk takes the 'a' of "account": no adjacency, word and substring bonuses still apply.
        {"aud", "re-run account audit", 30},
        {"mini", "toggle mini-panel", 52},
        {"tgl", "toggle mini-panel", 13},
        {"tool", "tool", 85},
        {"xyz", "abc", std::nullopt},
        {"a", "", std::nullopt},
        {"", "anything", 0},
        {"", "", 0},
        // Longer than the haystack.
        {"abcd", "abc", std::nullopt},
        // Empty pieces between double spaces drop out; "b" still begins a word.
        {"b", "a  b", 10 + 12 + 8 - 4},
        // A needle holding a space begins no word, though it is a prefix and a substring.
        {"a b", "a b", 30 + 6 + 20 + 8 - 3},
        // Only U+0020 separates words.
        {"b", "a-b", 10 + 8 - 3},
        // Counted in characters: "é" written as e + combining accent is one.
        {"caf\u00e9", "caf\u00e9 au lait", 40 + 9 + 20 + 12 + 8 - 12},
        {"e", "e\u0301", std::nullopt},
        {"\u00e9", "ab\u00e9", 10 + 8 - 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaletteFuzzySearch::subsequenceScore(c.needle, c.haystack), c.score)
            << "'" << c.needle << "' in '" << c.haystack << "'";
    }
}

}  // namespace
}  // namespace orvane
