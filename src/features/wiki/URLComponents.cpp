/*
 * Cuts an absolute URL into string parts, joins them again and converts percent escapes. split()
 * checks only the scheme's characters and copies the rest as written; host() and text() work from
 * those copies, and decoding is a separate step left to the caller. The character tests spell out
 * ASCII ranges, so the process locale has no influence.
 */
#include "features/wiki/URLComponents.h"

namespace orvane {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isSchemeCharacter(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '+' || c == '-' || c == '.'; }

int hexValue(char c) {
    if (isAsciiDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isPathCharacter(char c) {
    if (isAsciiLetter(c) || isAsciiDigit(c)) {
        return true;
    }
    constexpr std::string_view allowed = "-._~!$&'()*+,;=:@/";
    return allowed.find(c) != std::string_view::npos;
}

}  // namespace

std::optional<URLComponents> URLComponents::split(std::string_view text) {
    const auto colon = text.find(':');
    // An empty text ends here through npos before text[0] is read, and ":x" through position 0, so
    // a scheme has at least one letter.
    if (colon == 0 || colon == std::string_view::npos || !isAsciiLetter(text[0])) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < colon; ++index) {
        if (!isSchemeCharacter(text[index])) {
            return std::nullopt;
        }
    }
    URLComponents parts;
    parts.scheme = std::string(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    // The fragment is cut off first because a "?" behind "#" belongs to it: s:a#b?c gives path a,
    // fragment b?c and no query.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        parts.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        parts.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        parts.authority = std::string(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    parts.path = std::string(rest);
    return parts;
}

std::optional<std::string> URLComponents::host() const {
    if (!authority) {
        return std::nullopt;
    }
    std::string_view rest = *authority;
    // The last "@" counts: a@b@h:1 gives h.
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) {
        rest.remove_prefix(at + 1);
    }
    // A bracketed address contains colons itself, so it ends at the bracket: [::1]:80 gives [::1].
    if (rest.starts_with('[')) {
        const auto close = rest.find(']');
        rest = rest.substr(0, close == std::string_view::npos ? rest.size() : close + 1);
    } else if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
        rest = rest.substr(0, colon);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    return std::string(rest);
}

std::string URLComponents::text() const {
    std::string result = scheme + ":";
    if (authority) {
        result += "//" + *authority;
    }
    result += path;
    if (query) {
        result += "?" + *query;
    }
    if (fragment) {
        result += "#" + *fragment;
    }
    return result;
}

std::string URLComponents::percentDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        // The length test guards both reads behind the "%". Decoded output is not scanned again:
        // %2541 becomes %41, not A.
        if (text[index] == '%' && index + 2 < text.size() && hexValue(text[index + 1]) >= 0 &&
            hexValue(text[index + 2]) >= 0) {
            result += static_cast<char>(hexValue(text[index + 1]) * 16 + hexValue(text[index + 2]));
            index += 2;
        } else {
            result += text[index];
        }
    }
    return result;
}

std::string URLComponents::percentEncodedPath(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    result.reserve(bytes.size());
    for (const char c : bytes) {
        // "%" is not a path character, so an existing escape is encoded once more: %20 becomes
        // %2520.
        if (isPathCharacter(c)) {
            result += c;
        } else {
            // A plain char may be negative and would index outside the digits; as an unsigned
            // byte, E9 selects digits 14 and 9.
            const auto byte = static_cast<unsigned char>(c);
            result += '%';
            result += digits[byte >> 4];
            result += digits[byte & 0x0F];
        }
    }
    return result;
}

}  // namespace orvane
