/*
 * Checks the outer shape of a URL in one pass for forbidden bytes and one over the scheme; host,
 * path and escapes are not examined.
 */
#include "foundation/URLText.h"

namespace orvane::url {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// Takes an unsigned char because bytes of 0x80 and above could be negative as char and pass for
// control characters.
bool isSpaceOrControl(unsigned char c) { return c <= 0x20 || c == 0x7F; }
bool isSchemeCharacter(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '+' || c == '-' || c == '.'; }

}  // namespace

bool isValid(std::string_view text) {
    for (const char c : text) {
        if (isSpaceOrControl(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    if (text.empty() || !isAsciiLetter(text.front())) {
        return false;
    }
    std::size_t i = 1;
    while (i < text.size() && isSchemeCharacter(text[i])) {
        ++i;
    }
    // For "mailto:a" the scan stops at index 6, the colon, and index 7 exists; "mailto:" fails
    // that last test.
    return i < text.size() && text[i] == ':' && i + 1 < text.size();
}

}  // namespace orvane::url
