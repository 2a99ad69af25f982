// Feeds arbitrary bytes to the arena's GLB model decoder. It may refuse a
// model only with its own error.
#include <cstddef>
#include <cstdint>
#include <span>

#include "arena/models/ArenaModelError.h"
#include "arena/models/ArenaModelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)orvane::ArenaModelLoader::decodeGeometry(std::span<const std::uint8_t>(data, size), "fuzz");
    } catch (const orvane::ArenaModelError&) {
    }
    return 0;
}
