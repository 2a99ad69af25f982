#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <unicode/uversion.h>
#include "foundation/Instant.h"


U_NAMESPACE_BEGIN
class DateFormat;
class NumberFormat;
U_NAMESPACE_END

namespace orvane {

// Numbers and times as the user's locale writes them: large integers with
// grouping separators ("1,234,567"), instants in the abbreviated date style
// with the standard time style ("Jan 5, 2025, 3:04:05 PM"). Make one per
// page draw and reuse it for every row; creating one is the costly part.
class LocalizedFormatter {
public:
    // Without arguments: the process locale and time zone; a C/POSIX
    // environment, which names no language, is read as English.
    explicit LocalizedFormatter(const std::optional<std::string>& localeName = std::nullopt,
                                const std::optional<std::string>& timeZoneID = std::nullopt);
    ~LocalizedFormatter();
    LocalizedFormatter(const LocalizedFormatter&) = delete;
    LocalizedFormatter& operator=(const LocalizedFormatter&) = delete;

    std::string grouped(std::int64_t value) const;
    std::string dateTime(Instant instant) const;
    // The abbreviated date with the short time style ("Jan 5, 2025, 3:04 PM").
    std::string dateShortTime(Instant instant) const;

private:
    static std::string formatted(const icu::DateFormat* format, Instant instant);

    std::unique_ptr<icu::NumberFormat> numbers_;
    std::unique_ptr<icu::DateFormat> dates_;
    std::unique_ptr<icu::DateFormat> shortTimeDates_;
};

}  // namespace orvane
