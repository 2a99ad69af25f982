#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <unicode/uversion.h>
#include "foundation/Instant.h"

U_NAMESPACE_BEGIN
class DateFormat;
class Locale;
class NumberFormat;
class RelativeDateTimeFormatter;
class TimeZone;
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

    // 0.5 as "50%"; no fraction digits, values outside 0…1 kept ("130%").
    std::string percent(double fraction) const;
    // "3:04 PM"
    std::string shortTime(Instant instant) const;
    // "3:04:05 PM"
    std::string timeWithSeconds(Instant instant) const;
    // "Jan 5, 2025"
    std::string abbreviatedDate(Instant instant) const;
    // "Jan 5"
    std::string abbreviatedMonthDay(Instant instant) const;
    // "Jan 5, 2025, 3:04 PM"
    std::string abbreviatedDateShortTime(Instant instant) const;
    // "Sunday, January 5, 2025"
    std::string fullDate(Instant instant) const;
    // How long ago (or ahead) `then` is from `now`, in the largest whole unit
    // that fits, in the locale's short numeric form: "5 min. ago", "in 2 hr.".
    std::string relative(Instant then, Instant now) const;

private:
    enum class DateForm {
        shortTime,
        timeWithSeconds,
        abbreviatedDate,
        monthDay,
        abbreviatedDateShortTime,
        fullDate,
        count
    };

    std::string formatDate(DateForm form, Instant instant) const;
    icu::DateFormat* dateFormat(DateForm form) const;

    std::unique_ptr<icu::Locale> locale_;
    std::unique_ptr<icu::TimeZone> timeZone_;
    // Every form is made on first use: most callers need one or two, and a
    // screen makes a formatter for each card it builds.
    mutable bool numbersMade_ = false;
    mutable std::unique_ptr<icu::NumberFormat> numbers_;
    mutable std::unique_ptr<icu::DateFormat> dates_;
    mutable std::unique_ptr<icu::NumberFormat> percents_;
    mutable std::unique_ptr<icu::DateFormat> dateForms_[static_cast<int>(DateForm::count)];
    mutable std::unique_ptr<icu::RelativeDateTimeFormatter> relative_;
};

}  // namespace orvane
