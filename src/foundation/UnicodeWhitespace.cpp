#include "foundation/UnicodeWhitespace.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace orvane {

namespace {

bool isSpace(UChar32 c) { return c >= 0 && u_isUWhiteSpace(c); }

std::int32_t length(std::string_view text) { return static_cast<std::int32_t>(text.size()); }

}  // namespace

std::string_view trimmedWhitespace(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::int32_t start = 0;
    while (start < length(text)) {
        std::int32_t next = start;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length(text), c);
        if (!isSpace(c)) {
            break;
        }
        start = next;
    }
    std::int32_t end = length(text);
    while (end > start) {
        std::int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(bytes, start, previous, c);
        if (!isSpace(c)) {
            break;
        }
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

bool isBlank(std::string_view text) { return trimmedWhitespace(text).empty(); }

}  // namespace orvane
