#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// Reads the time part of an ISO-8601 duration as plug-ins write kill times.
class IsoDuration {
public:
    // "PT1H2M3.5S" gives 3723.5 s. The text must begin with "PT"; hours,
    // minutes and seconds are each optional decimal numbers. Nothing when no
    // part reads or the total is not finite.
    static std::optional<double> seconds(std::string_view text);
};

}  // namespace orvane
