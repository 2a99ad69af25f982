/*
 * Turns a key into an id by decoding the start of its hex digest and then overwriting the version
 * and variant bits.
 */
#include "features/mistakes/DrillMistakeID.h"

#include <string>

#include "foundation/Digest.h"

namespace orvane {

namespace {

// Expects a digit or a lower-case letter: 'a' gives 10.
std::uint8_t drillIDNibble(char hex) { return static_cast<std::uint8_t>(hex <= '9' ? hex - '0' : hex - 'a' + 10); }

}  // namespace

Uuid DrillMistakeID::make(std::string_view key) {
    const std::string hex = sha256Hex(key);
    Uuid::Bytes bytes{};
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Two digits make one byte: "a3" gives 10 << 4 | 3 = 163.
        bytes[index] =
            static_cast<std::uint8_t>(drillIDNibble(hex[2 * index]) << 4 | drillIDNibble(hex[2 * index + 1]));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x50);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Uuid(bytes);
}

}  // namespace orvane
