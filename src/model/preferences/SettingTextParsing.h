#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/Instant.h"

namespace orvane {

// How the model reads the bare texts it keeps in app settings and content
// metadata. Every rule is exact: no trimming, no case folding.
class SettingTextParsing {
public:
    // A decimal integer: an optional leading "+" or "-", then digits only.
    static std::optional<std::int64_t> decimalInteger(std::string_view text);

    // A listener port: a decimal integer from 1 to 65,535 (0 is refused).
    static std::optional<std::uint16_t> listenerPort(std::string_view text);

    // A switch that is on unless stored as exactly "false".
    static bool onUnlessFalse(std::string_view text) { return text != "false"; }
    // A switch that is on only when stored as exactly "true".
    static bool onOnlyIfTrue(std::string_view text) { return text == "true"; }

    // "yyyy-MM-ddTHH:mm:ssZ": seconds required, no fraction, zone required.
    static std::optional<Instant> wholeSecondInternetDate(std::string_view text);
};

}  // namespace orvane
