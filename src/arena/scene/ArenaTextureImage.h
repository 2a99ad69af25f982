#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// How texture coordinates outside 0…1 are read.
enum class ArenaTextureWrap { clampToEdge, repeat };

// An 8-bit RGBA image, rows top first, for a texture; it is always sampled nearest.
struct ArenaTextureImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgba;
    ArenaTextureWrap wrap = ArenaTextureWrap::clampToEdge;

    bool operator==(const ArenaTextureImage&) const = default;
};

}  // namespace orvane
