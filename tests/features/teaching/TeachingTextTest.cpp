/*
 * Checks two ways of capitalising stored text for display: one raises the first character and
 * leaves the rest, the other recases word by word.
 */
#include <gtest/gtest.h>

#include "features/teaching/TeachingText.h"

namespace orvane {
namespace {

TEST(TeachingText, DisplayFormsOfStoredTexts) {
    struct Case {
        const char* text;
        const char* firstUpper;
        const char* words;
    };
    const Case cases[] = {
        {"budget", "Budget", "Budget"},
        {"anagram", "Anagram", "Anagram"},
        {"hard \xC2\xB7 ANAGRAM", "Hard \xC2\xB7 ANAGRAM", "Hard \xC2\xB7 Anagram"},
        {"  two\twords ", "  two\twords ", "  Two\tWords "},
        {"\xC3\xA9lite tier", "\xC3\x89lite tier", "\xC3\x89lite Tier"},
        {"tzhaar-ket", "Tzhaar-ket", "Tzhaar-ket"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TeachingText::firstLetterUppercased(c.text), c.firstUpper) << c.text;
        EXPECT_EQ(TeachingText::wordsCapitalized(c.text), c.words) << c.text;
    }
}

}  // namespace
}  // namespace orvane
