#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// The per-profile style of recommendations; coded as its raw value.
enum class RecommendationStyle { efficient, relaxed, profitable, lowAttention, ironman };

template <>
struct EnumText<RecommendationStyle> {
    static constexpr std::array<std::pair<RecommendationStyle, std::string_view>, 5> values{{
        {RecommendationStyle::efficient, "efficient"},
        {RecommendationStyle::relaxed, "relaxed"},
        {RecommendationStyle::profitable, "profitable"},
        {RecommendationStyle::lowAttention, "low-attention"},
        {RecommendationStyle::ironman, "ironman"},
    }};
};

inline std::optional<RecommendationStyle> recommendationStyle(std::string_view raw) {
    return fromString<RecommendationStyle>(raw);
}
inline std::string_view rawValue(RecommendationStyle style) { return toString(style); }
std::string_view label(RecommendationStyle style);

// A JSON string of the raw value.
Json toJson(RecommendationStyle style);
// Throws JsonDecodingError unless the value is a string naming a style.
RecommendationStyle recommendationStyleFromJson(const Json& value);

}  // namespace orvane
