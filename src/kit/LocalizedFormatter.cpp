#include "kit/LocalizedFormatter.h"

#include <chrono>
#include <string_view>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace orvane {

namespace {

icu::Locale chosenLocale(const std::optional<std::string>& localeName) {
    if (localeName) {
        return icu::Locale::createCanonical(localeName->c_str());
    }
    icu::Locale locale = icu::Locale::getDefault();
    // en_US_POSIX writes numbers without grouping and the root locale dates
    // as "2025 M01 5"; an environment that names no language reads as English.
    if (std::string_view(locale.getVariant()) == "POSIX") {
        return icu::Locale("en", "US");
    }
    return locale;
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

LocalizedFormatter::LocalizedFormatter(const std::optional<std::string>& localeName,
                                       const std::optional<std::string>& timeZoneID) {
    const icu::Locale locale = chosenLocale(localeName);
    UErrorCode status = U_ZERO_ERROR;
    numbers_.reset(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status)) {
        numbers_.reset();
    } else {
        numbers_->setGroupingUsed(true);
    }
    dates_.reset(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kMedium, locale));
    shortTimeDates_.reset(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale));
    for (auto* format : {dates_.get(), shortTimeDates_.get()}) {
        if (format && timeZoneID) {
            format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*timeZoneID)));
        }
    }
}

LocalizedFormatter::~LocalizedFormatter() = default;

std::string LocalizedFormatter::grouped(std::int64_t value) const {
    if (!numbers_) {
        return std::to_string(value);
    }
    icu::UnicodeString text;
    numbers_->format(static_cast<int64_t>(value), text);
    return utf8(text);
}

std::string LocalizedFormatter::dateTime(Instant instant) const { return formatted(dates_.get(), instant); }

std::string LocalizedFormatter::dateShortTime(Instant instant) const {
    return formatted(shortTimeDates_.get(), instant);
}

std::string LocalizedFormatter::formatted(const icu::DateFormat* format, Instant instant) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    if (format == nullptr) {
        return std::to_string(millis / 1000);
    }
    icu::UnicodeString text;
    format->format(static_cast<UDate>(millis), text);
    return utf8(text);
}

}  // namespace orvane
