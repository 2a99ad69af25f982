#include "foundation/UnicodeCase.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace orvane {

namespace {

icu::UnicodeString unicodeText(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// Under the root rules ASCII letters map one to one, and most names are ASCII.
bool isASCII(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The letters from `first` to `first` + 25 moved to the other case.
std::string asciiShifted(std::string_view text, char first, char other) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [first, other](char c) {
        return c >= first && c <= first + 25 ? static_cast<char>(c - first + other) : c;
    });
    return result;
}

}  // namespace

std::string unicodeUppercased(std::string_view text) {
    if (isASCII(text)) {
        return asciiShifted(text, 'a', 'A');
    }
    auto value = unicodeText(text);
    return utf8(value.toUpper(icu::Locale::getRoot()));
}

std::string unicodeLowercased(std::string_view text) {
    if (isASCII(text)) {
        return asciiShifted(text, 'A', 'a');
    }
    auto value = unicodeText(text);
    return utf8(value.toLower(icu::Locale::getRoot()));
}

}  // namespace orvane
