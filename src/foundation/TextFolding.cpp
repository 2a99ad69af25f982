/*
 * Folds and trims UTF-8 text by way of ICU's UTF-16 strings. Each function decodes its input,
 * works on whole code points and encodes the result again, so nothing is shared between calls.
 */
#include "foundation/TextFolding.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace orvane {

namespace {

icu::UnicodeString lowerUnicode(std::string_view text) {
    auto value = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale keeps keys equal on every machine; under Turkish rules "I" would become a
    // dotless i.
    value.toLower(icu::Locale::getRoot());
    return value;
}

std::string utf8(const icu::UnicodeString& value) {
    std::string out;
    value.toUTF8String(out);
    return out;
}

}  // namespace

std::string lowercased(std::string_view text) { return utf8(lowerUnicode(text)); }

std::string trimmedWhitespace(std::string_view text) {
    const auto value = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    int32_t start = 0;
    int32_t end = value.length();
    while (start < end && u_isUWhiteSpace(value.char32At(start))) {
        start += U16_LENGTH(value.char32At(start));
    }
    // char32At on the second half of a surrogate pair yields the whole code point, so end - 1 is a
    // valid place to look.
    while (end > start && u_isUWhiteSpace(value.char32At(end - 1))) {
        end -= U16_LENGTH(value.char32At(end - 1));
    }
    return utf8(value.tempSubStringBetween(start, end));
}

// For example, "Iron_Man 7" and "iron-man7" both give "ironman7"; a name of separators alone gives
// an empty key.
std::string normalizedRSN(std::string_view rsn) {
    const auto lower = lowerUnicode(rsn);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < lower.length();) {
        const UChar32 c = lower.char32At(i);
        i += U16_LENGTH(c);
        // The White_Space property, unlike u_isWhitespace, includes the no-break spaces.
        if (u_isUWhiteSpace(c) || c == '_' || c == '-') {
            continue;
        }
        kept.append(c);
    }
    return utf8(kept);
}

}  // namespace orvane
