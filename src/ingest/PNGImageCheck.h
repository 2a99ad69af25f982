#pragma once

#include <cstdint>
#include <string_view>

namespace orvane {

// Whether bytes that start like a PNG file are one: the header chunk gives
// sane dimensions and every row decodes, through to the end chunk. The rows
// are decoded one at a time, so a large image costs one row of memory.
class PNGImageCheck {
public:
    // Larger than any game client window; a bigger header is not a screenshot.
    static constexpr std::uint32_t kMaxSide = 16'384;

    static bool isDecodable(std::string_view data);
    // Throws EventMediaStoreError (notPNG) when the bytes are not a decodable PNG image.
    static void require(std::string_view data);
};

}  // namespace orvane
