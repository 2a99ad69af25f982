/*
 * Gives each recommendation style a display label and a JSON form. The JSON holds the raw value,
 * not the label: lowAttention is shown as "Low attention" but stored as "low-attention".
 */
#include "records/content/RecommendationStyle.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

std::string_view label(RecommendationStyle style) {
    switch (style) {
        case RecommendationStyle::efficient:
            return "Efficient";
        case RecommendationStyle::relaxed:
            return "Relaxed";
        case RecommendationStyle::profitable:
            return "Profitable";
        case RecommendationStyle::lowAttention:
            return "Low attention";
        case RecommendationStyle::ironman:
            return "Ironman";
    }
    // Reached only by a value outside the named styles, which gets an empty label.
    return {};
}

Json toJson(RecommendationStyle style) { return Json(std::string(rawValue(style))); }

RecommendationStyle recommendationStyleFromJson(const Json& value) {
    const std::string raw = json::asString(value, "recommendation_style");
    const auto style = recommendationStyle(raw);
    // Unknown text is rejected instead of falling back to a default style.
    if (!style) {
        throw JsonDecodingError("recommendation_style", "unknown style " + raw);
    }
    return *style;
}

}  // namespace orvane
