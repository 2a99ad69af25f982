/*
 * Converts between 16 bytes and the hyphenated hexadecimal text. Parsing takes either letter case
 * and text() writes lower case, so parsing and printing again also normalizes.
 */
#include "foundation/Uuid.h"

namespace orvane {

namespace {

std::optional<std::uint8_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

bool isHyphenPosition(std::size_t index) { return index == 8 || index == 13 || index == 18 || index == 23; }

}  // namespace

std::optional<Uuid> Uuid::parse(std::string_view text) {
    // The fixed length, less four hyphens, leaves 32 digits, so `nibble / 2` stays within the 16
    // bytes.
    if (text.size() != 36) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t nibble = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (isHyphenPosition(index)) {
            if (text[index] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const auto digit = hexDigit(text[index]);
        if (!digit) {
            return std::nullopt;
        }
        auto& byte = bytes[nibble / 2];
        // The first digit of a pair fills the high half and the second joins it: "3f" gives 0x30,
        // then 0x3f.
        byte = static_cast<std::uint8_t>(nibble % 2 == 0 ? *digit << 4 : byte | *digit);
        ++nibble;
    }
    return Uuid(bytes);
}

std::string Uuid::text() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t index = 0; index < bytes_.size(); ++index) {
        // These are byte indexes: 4 bytes make the 8 digits before the first hyphen, and 2 more
        // the next group.
        if (index == 4 || index == 6 || index == 8 || index == 10) {
            text.push_back('-');
        }
        text.push_back(digits[bytes_[index] >> 4]);
        text.push_back(digits[bytes_[index] & 0x0f]);
    }
    return text;
}

}  // namespace orvane
