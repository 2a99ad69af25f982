#include "foundation/Utf8Validation.h"

#include <cstdint>

#include <unicode/utf8.h>

namespace orvane {

bool isValidUtf8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto length = static_cast<std::int64_t>(bytes.size());
    std::int64_t offset = 0;
    while (offset < length) {
        UChar32 c = 0;
        // U8_NEXT flags ill-formed sequences, surrogates included, with a negative value.
        U8_NEXT(data, offset, length, c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace orvane
