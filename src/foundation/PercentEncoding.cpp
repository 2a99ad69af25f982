/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "foundation/PercentEncoding.h"

namespace orvane {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncodedQueryValue(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size() * 3);
    for (const char byte : value) {
        // With a signed char, a byte from 0x80 up would give a negative index after the shift.
        const auto c = static_cast<unsigned char>(byte);
        if (isUnreserved(c)) {
            encoded.push_back(byte);
        } else {
            encoded.push_back('%');
            // High half first: a space, 0x20, becomes "%20".
            encoded.push_back(hex[c >> 4]);
            encoded.push_back(hex[c & 0x0F]);
        }
    }
    return encoded;
}

}  // namespace orvane
