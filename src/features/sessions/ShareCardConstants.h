#pragma once

#include <cstdint>
#include <string_view>

namespace orvane {

class ShareCardKind;

// Fixed sizes and thresholds of share cards, and the names saved cards get.
struct ShareCardConstants {
    // The layout size in logical pixels; images are rendered at twice this.
    static constexpr int exportWidth = 1200;
    static constexpr int exportHeight = 675;
    static constexpr int exportScale = 2;
    // A loot value at or above this is offered as a big drop.
    static constexpr std::int64_t bigDropThresholdGP = 1'000'000;

    // The suggested file name, by the kind's case alone.
    static std::string_view fileName(const ShareCardKind& kind);
};

}  // namespace orvane
