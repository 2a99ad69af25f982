#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane {

// How texture coordinates outside 0…1 are read.
enum class ArenaTextureWrap { clampToEdge, repeat, mirroredRepeat };

// An 8-bit RGBA image, rows top first, for a texture; it is always sampled nearest.
struct ArenaTextureImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgba;
    ArenaTextureWrap wrap = ArenaTextureWrap::clampToEdge;
    // The vertical axis, when it differs from `wrap`.
    std::optional<ArenaTextureWrap> wrapT{};

    bool operator==(const ArenaTextureImage&) const = default;
};

}  // namespace orvane
