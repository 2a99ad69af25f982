#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Display forms of the teaching pages' stored texts.
class TeachingText {
public:
    // The first character in upper case, the rest unchanged: "budget" -> "Budget".
    static std::string firstLetterUppercased(std::string_view text);
    // Each word (run of characters between spaces, tabs or line breaks) with its
    // first character in upper case and the rest in lower case: "hard · ANAGRAM" -> "Hard · Anagram".
    static std::string wordsCapitalized(std::string_view text);
};

}  // namespace orvane
