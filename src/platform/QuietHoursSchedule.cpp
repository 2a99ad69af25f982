#include "platform/QuietHoursSchedule.h"

#include "foundation/StrictInteger.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

std::optional<std::int64_t> QuietHoursSchedule::parseMinutes(std::optional<std::string_view> text) {
    if (!text) {
        return std::nullopt;
    }
    const auto trimmed = whitespace::trim(*text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    const auto colon = trimmed.find(':');
    if (colon == std::string_view::npos) {
        const auto hour = StrictInteger::parse(trimmed);
        if (!hour || *hour < 0 || *hour > 23) {
            return std::nullopt;
        }
        return *hour * 60;
    }
    const auto hourText = trimmed.substr(0, colon);
    const auto minuteText = trimmed.substr(colon + 1);
    if (minuteText.find(':') != std::string_view::npos || hourText.empty() || minuteText.empty()) {
        return std::nullopt;
    }
    const auto hour = StrictInteger::parse(hourText);
    const auto minute = StrictInteger::parse(minuteText);
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) {
        return std::nullopt;
    }
    return *hour * 60 + *minute;
}

}  // namespace orvane
