/*
 * Turns stored setting texts into typed values; a text that breaks its rule gives an empty
 * optional instead of a nearest guess.
 */
#include "model/preferences/SettingTextParsing.h"

#include <limits>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/StrictInteger.h"

namespace orvane {

std::optional<std::int64_t> SettingTextParsing::decimalInteger(std::string_view text) {
    return StrictInteger::parse(text);
}

std::optional<std::uint16_t> SettingTextParsing::listenerPort(std::string_view text) {
    const auto value = decimalInteger(text);
    // The range is checked on the 64-bit value, before the cast narrows it: 65536 would otherwise
    // wrap to 0 and 65537 to 1.
    if (!value || *value < 1 || *value > std::numeric_limits<std::uint16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*value);
}

std::optional<Instant> SettingTextParsing::wholeSecondInternetDate(std::string_view text) {
    // The stored-timestamp reader accepts the whole-second form too; refuse
    // anything with a fraction first.
    if (text.find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    return DatabaseDateCoding::date(text);
}

}  // namespace orvane
