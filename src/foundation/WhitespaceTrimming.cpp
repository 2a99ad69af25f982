/*
 * Trims text by decoding it to UTF-16, moving an index in from each end and encoding what lies
 * between.
 */
#include "foundation/WhitespaceTrimming.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace orvane {

std::string trimmedWhitespace(std::string_view text) {
    const auto value = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    int32_t start = 0;
    int32_t end = value.length();
    while (start < end && u_isUWhiteSpace(value.char32At(start))) {
        start += U16_LENGTH(value.char32At(start));
    }
    // Stops at `start`, so text of white space alone leaves an empty range and gives an empty
    // string.
    while (end > start && u_isUWhiteSpace(value.char32At(end - 1))) {
        end -= U16_LENGTH(value.char32At(end - 1));
    }
    std::string out;
    value.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

}  // namespace orvane
