#include "kit/ByteCountFormat.h"

#include <fmt/format.h>

namespace orvane {

std::string formatByteCount(std::int64_t bytes) {
    // A size is never negative; one that is would be a misread attribute.
    if (bytes <= 0) {
        return "Zero KB";
    }
    const auto value = static_cast<std::uint64_t>(bytes);
    if (value == 1) {
        return "1 byte";
    }
    if (value < 1'000) {
        return fmt::format("{} bytes", value);
    }
    // Integer rounding: no binary fraction can tip a half the wrong way.
    if (const auto kilobytes = (value + 500) / 1'000; kilobytes < 1'000) {
        return fmt::format("{} KB", kilobytes);
    }
    if (const auto tenths = (value + 50'000) / 100'000; tenths < 10'000) {
        return fmt::format("{}.{} MB", tenths / 10, tenths % 10);
    }
    const auto hundredths = (value + 5'000'000) / 10'000'000;
    return fmt::format("{}.{:02} GB", hundredths / 100, hundredths % 100);
}

}  // namespace orvane
