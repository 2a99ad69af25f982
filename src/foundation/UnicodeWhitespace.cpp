/*
 * Finds white space in UTF-8 text by decoding just enough of each character to test it, with no
 * library. Splitting, trimming and the blank test all rest on one function that measures a
 * white-space character at a byte offset. Results are views into the caller's text, which must
 * outlive them.
 */
#include "foundation/UnicodeWhitespace.h"

#include <cstdint>

namespace orvane::whitespace {

namespace {

bool isLineBreak(std::uint32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

bool isWhitespace(std::uint32_t c) {
    return c == 0x09 || isLineBreak(c) || c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Everything white except line breaks, which lets trimSpaces stop at a newline.
bool isSpace(std::uint32_t c) { return isWhitespace(c) && !isLineBreak(c); }

// Length in bytes of the white-space character at `at`, or 0 when there is none.
std::size_t whitespaceLength(std::string_view text, std::size_t at, bool (*matches)(std::uint32_t) = isWhitespace) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // `at` must lie inside the text; the callers' loops see to that.
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return matches(lead) ? 1 : 0;
    }
    std::size_t length = 0;
    std::uint32_t c = 0;
    // The lead byte gives the length and the top bits. The no-break space C2 A0 starts as 0x02,
    // then (0x02 << 6) | 0x20 gives 0xA0.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else {
        return 0;  // four-byte characters hold no white space
    }
    // A character cut off by the end of the text counts as no white space.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    return matches(c) ? length : 0;
}

// Walks in from both ends; nothing is allocated.
std::string_view trimWith(std::string_view text, bool (*matches)(std::uint32_t)) {
    while (!text.empty()) {
        if (const std::size_t length = whitespaceLength(text, 0, matches)) {
            text.remove_prefix(length);
        } else {
            break;
        }
    }
    // Walk back to the start of the last character and test it.
    while (!text.empty()) {
        std::size_t at = text.size() - 1;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            --at;
        }
        const std::size_t length = whitespaceLength(text, at, matches);
        // The character must reach exactly to the end. With the bytes 20 80 the walk stops at the
        // space, whose length of 1 leaves the stray 80 over, so nothing is cut.
        if (length == 0 || at + length != text.size()) {
            break;
        }
        text.remove_suffix(length);
    }
    return text;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t length = whitespaceLength(text, i)) {
            // False at the start of the text and between adjacent white-space characters, which is
            // what drops empty pieces.
            if (i > start) {
                pieces.push_back(text.substr(start, i - start));
            }
            i += length;
            start = i;
        } else {
            // Stepping one byte is enough: a continuation byte is never taken for a lead byte, so
            // the middle of a character cannot match.
            ++i;
        }
    }
    if (start < text.size()) {
        pieces.push_back(text.substr(start));
    }
    return pieces;
}

std::string_view trim(std::string_view text) { return trimWith(text, isWhitespace); }

bool isBlank(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = whitespaceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string_view trimSpaces(std::string_view text) { return trimWith(text, isSpace); }

}  // namespace orvane::whitespace
