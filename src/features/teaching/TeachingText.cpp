/*
 * Changes letter case in UTF-8 text without splitting its first character. The length of that
 * character is read from its lead byte, then the piece before the cut and the rest are handled
 * separately. One form leaves the rest as it is, the other lower-cases it word by word.
 */
#include "features/teaching/TeachingText.h"

#include <algorithm>

#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

// Bytes of the UTF-8 character that starts at `text[0]`; a stray byte counts as one.
std::size_t leadLength(std::string_view text) {
    // Needs a non-empty text, as front() is undefined otherwise; the callers make sure of that.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off at the end of the text is clamped, because substr throws for a start
    // past the end.
    return std::min(length, text.size());
}

bool isWordBreak(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string capitalizedWord(std::string_view word) {
    const std::size_t lead = leadLength(word);
    return unicodeUppercased(word.substr(0, lead)) + unicodeLowercased(word.substr(lead));
}

}  // namespace

std::string TeachingText::firstLetterUppercased(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const std::size_t lead = leadLength(text);
    return unicodeUppercased(text.substr(0, lead)) + std::string(text.substr(lead));
}

std::string TeachingText::wordsCapitalized(std::string_view text) {
    std::string result;
    std::size_t start = 0;
    while (start < text.size()) {
        if (isWordBreak(text[start])) {
            // Breaks are copied one by one, so runs of spaces and line breaks survive unchanged.
            result += text[start++];
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && !isWordBreak(text[end])) {
            ++end;
        }
        result += capitalizedWord(text.substr(start, end - start));
        start = end;
    }
    return result;
}

}  // namespace orvane
