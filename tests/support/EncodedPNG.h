/*
 * Builds a small in-memory PNG for tests, every pixel the same mid grey 0x80.
 */
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::testing {

// A grey PNG image of the given size, encoded by libpng.
inline std::string encodedPNG(std::uint32_t width, std::uint32_t height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_GRAY;
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height, 0x80);
    png_alloc_size_t size = 0;
    // With no buffer, libpng only reports the bytes needed in `size`; the second call fills the
    // string and updates `size` for the final trim.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

}  // namespace orvane::testing
