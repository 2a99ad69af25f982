// Feeds arbitrary bytes to the screenshot check, which decodes a PNG whole
// before a Dink screenshot is kept. It answers yes or no and never throws.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ingest/PNGImageCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)orvane::PNGImageCheck::isDecodable(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
