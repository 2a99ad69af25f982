#include "foundation/UnicodeCase.h"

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

}  // namespace

std::string unicodeUppercased(std::string_view text) {
    auto value = unicodeText(text);
    return utf8(value.toUpper(icu::Locale::getRoot()));
}

std::string unicodeLowercased(std::string_view text) {
    auto value = unicodeText(text);
    return utf8(value.toLower(icu::Locale::getRoot()));
}

}  // namespace orvane
