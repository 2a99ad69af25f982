/*
 * Turns an event type into a title in one pass: bytes collect in a word until a separator or the
 * end, then appendWord() adds it in the game's spelling or capitalised.
 */
#include "kit/EventTypeTitle.h"

#include <array>
#include <utility>

namespace orvane {

namespace {

// Plain ASCII ranges keep the result independent of the locale and leave the bytes of multi-byte
// UTF-8 characters alone.
char upperByte(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerByte(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The game's own spelling of a word, keyed by its upper-case form.
std::string_view gameSpelling(const std::string& upper) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> spellings{{
        {"XP", "XP"},
        {"TOA", "ToA"},
        {"TOB", "ToB"},
        {"COX", "CoX"},
        {"PK", "PK"},
        {"GE", "GE"},
        {"NPC", "NPC"},
    }};
    for (const auto& [key, spelling] : spellings) {
        if (key == upper) {
            return spelling;
        }
    }
    // An empty view means the word has no special spelling.
    return {};
}

void appendWord(std::string& title, const std::string& word) {
    std::string upper;
    upper.reserve(word.size());
    for (const char c : word) {
        upper += upperByte(c);
    }
    // The lookup uses the upper-case form, so "toa" and "Toa" both become "ToA".
    if (const auto spelling = gameSpelling(upper); !spelling.empty()) {
        title += spelling;
        return;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        title += i == 0 ? upperByte(word[i]) : lowerByte(word[i]);
    }
}

}  // namespace

std::string eventTypeTitle(std::string_view type) {
    std::string title;
    title.reserve(type.size());
    std::string word;
    for (const char raw : type) {
        const char c = raw == '_' ? ' ' : raw;
        if (isSeparator(c)) {
            // Between two adjacent separators the word is empty and adds nothing, yet both
            // separators are kept.
            appendWord(title, word);
            word.clear();
            title += c;
        } else {
            word += c;
        }
    }
    // The last word has no separator after it to trigger this.
    appendWord(title, word);
    return title;
}

}  // namespace orvane
