/*
 * Formats numbers, dates and relative times with ICU for one locale and an optional time zone,
 * both fixed at construction. Each ICU formatter is built on the first call that needs it and
 * cached in a mutable member, so the const methods do write to the object, and sharing one between
 * threads needs outside locking. The named date methods go through formatDate, which gets a cached
 * format from dateFormat and falls back to dateTime if there is none. The last resort is plain
 * digits without localisation.
 */
#include "kit/LocalizedFormatter.h"

#include <chrono>
#include <string_view>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace orvane {

namespace {

icu::Locale chosenLocale(const std::optional<std::string>& localeName) {
    if (localeName) {
        // An explicit name is only canonicalised; the POSIX replacement below applies to the
        // process default alone.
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

// ICU's UDate is a double counting milliseconds since 1970, so Instant has to share that epoch;
// anything finer than a millisecond is dropped.
UDate udate(Instant instant) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count());
}

// A month-and-day pattern as the locale orders it ("MMM d", "d. MMM").
icu::DateFormat* monthDayFormat(const icu::Locale& locale) {
    // Null reports failure at any step; otherwise the caller owns the result, which dateFormat
    // hands to a unique_ptr.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        return nullptr;
    }
    // The skeleton names only the wanted fields, an abbreviated month and a day; the generator
    // picks their order and punctuation for the locale.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"MMMd"), status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    auto* format = new icu::SimpleDateFormat(pattern, locale, status);
    if (U_FAILURE(status)) {
        delete format;
        return nullptr;
    }
    return format;
}

}  // namespace

LocalizedFormatter::LocalizedFormatter(const std::optional<std::string>& localeName,
                                       const std::optional<std::string>& timeZoneID) {
    locale_ = std::make_unique<icu::Locale>(chosenLocale(localeName));
    if (timeZoneID) {
        timeZone_.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*timeZoneID)));
    }
}

// Defined here because the header only forward-declares the ICU classes, and unique_ptr needs
// their full definitions to delete them.
LocalizedFormatter::~LocalizedFormatter() = default;

std::string LocalizedFormatter::grouped(std::int64_t value) const {
    // The flag is set before the attempt, so a failure is remembered and later calls go straight
    // to the ungrouped digits. The date and percent formatters have no such flag and are tried
    // again on the next call.
    if (!numbersMade_) {
        numbersMade_ = true;
        UErrorCode status = U_ZERO_ERROR;
        numbers_.reset(icu::NumberFormat::createInstance(*locale_, status));
        if (U_FAILURE(status)) {
            numbers_.reset();
        } else {
            numbers_->setGroupingUsed(true);
        }
    }
    if (!numbers_) {
        return std::to_string(value);
    }
    icu::UnicodeString text;
    numbers_->format(static_cast<int64_t>(value), text);
    return utf8(text);
}

std::string LocalizedFormatter::dateTime(Instant instant) const {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    if (!dates_) {
        dates_.reset(
            icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kMedium, *locale_));
        // setTimeZone copies the zone, so timeZone_ stays owned here and can serve the other
        // formats. Without a zone, ICU's default one applies.
        if (dates_ && timeZone_) {
            dates_->setTimeZone(*timeZone_);
        }
    }
    // Without an ICU format the text is the raw count of epoch seconds; formatDate also ends up
    // here when its own format is null.
    if (!dates_) {
        return std::to_string(millis / 1000);
    }
    icu::UnicodeString text;
    dates_->format(static_cast<UDate>(millis), text);
    return utf8(text);
}

std::string LocalizedFormatter::percent(double fraction) const {
    if (!percents_) {
        UErrorCode status = U_ZERO_ERROR;
        percents_.reset(icu::NumberFormat::createPercentInstance(*locale_, status));
        if (U_FAILURE(status)) {
            percents_.reset();
        } else {
            percents_->setMaximumFractionDigits(0);
        }
    }
    if (!percents_) {
        // The cast truncates where ICU rounds, so 0.569 gives "56%" here and 57 percent from the
        // formatter.
        return std::to_string(static_cast<long long>(fraction * 100)) + "%";
    }
    icu::UnicodeString text;
    percents_->format(fraction, text);
    return utf8(text);
}

std::string LocalizedFormatter::shortTime(Instant instant) const { return formatDate(DateForm::shortTime, instant); }

std::string LocalizedFormatter::timeWithSeconds(Instant instant) const {
    return formatDate(DateForm::timeWithSeconds, instant);
}

std::string LocalizedFormatter::abbreviatedDate(Instant instant) const {
    return formatDate(DateForm::abbreviatedDate, instant);
}

std::string LocalizedFormatter::abbreviatedMonthDay(Instant instant) const {
    return formatDate(DateForm::monthDay, instant);
}

std::string LocalizedFormatter::abbreviatedDateShortTime(Instant instant) const {
    return formatDate(DateForm::abbreviatedDateShortTime, instant);
}

std::string LocalizedFormatter::fullDate(Instant instant) const { return formatDate(DateForm::fullDate, instant); }

icu::DateFormat* LocalizedFormatter::dateFormat(DateForm form) const {
    // `form` must be one of the real forms: `count` only sizes dateForms_ and would index past its
    // end. The returned pointer is borrowed from the slot, which keeps ownership.
    auto& slot = dateForms_[static_cast<int>(form)];
    if (!slot) {
        using F = icu::DateFormat;
        switch (form) {
            case DateForm::shortTime:
                slot.reset(F::createTimeInstance(F::kShort, *locale_));
                break;
            case DateForm::timeWithSeconds:
                slot.reset(F::createTimeInstance(F::kMedium, *locale_));
                break;
            case DateForm::abbreviatedDate:
                slot.reset(F::createDateInstance(F::kMedium, *locale_));
                break;
            case DateForm::monthDay:
                slot.reset(monthDayFormat(*locale_));
                break;
            case DateForm::abbreviatedDateShortTime:
                slot.reset(F::createDateTimeInstance(F::kMedium, F::kShort, *locale_));
                break;
            case DateForm::fullDate:
                slot.reset(F::createDateInstance(F::kFull, *locale_));
                break;
            case DateForm::count:
                break;
        }
        if (slot && timeZone_) {
            slot->setTimeZone(*timeZone_);
        }
    }
    return slot.get();
}

std::string LocalizedFormatter::formatDate(DateForm form, Instant instant) const {
    icu::DateFormat* format = dateFormat(form);
    if (format == nullptr) {
        return dateTime(instant);
    }
    icu::UnicodeString text;
    format->format(udate(instant), text);
    return utf8(text);
}

std::string LocalizedFormatter::relative(Instant then, Instant now) const {
    // Negative means `then` lies in the past; the sign is set aside to pick the unit and put back
    // into count.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(then - now).count();
    const long long magnitude = seconds < 0 ? -seconds : seconds;
    struct Step {
        long long seconds;
        URelativeDateTimeUnit unit;
    };
    // The largest unit of which at least one whole one has passed.
    constexpr Step steps[] = {{365LL * 86'400, UDAT_REL_UNIT_YEAR}, {30LL * 86'400, UDAT_REL_UNIT_MONTH},
                              {7LL * 86'400, UDAT_REL_UNIT_WEEK},   {86'400, UDAT_REL_UNIT_DAY},
                              {3'600, UDAT_REL_UNIT_HOUR},          {60, UDAT_REL_UNIT_MINUTE}};
    Step chosen{1, UDAT_REL_UNIT_SECOND};
    for (const Step& step : steps) {
        if (magnitude >= step.seconds) {
            chosen = step;
            break;
        }
    }
    // Integer division drops the remainder: 330 seconds ago picks minutes, 330 / 60 is 5, and
    // count becomes -5, which ICU words as past.
    const double count = static_cast<double>(magnitude / chosen.seconds) * (seconds < 0 ? -1 : 1);
    UErrorCode status = U_ZERO_ERROR;
    if (!relative_) {
        relative_ = std::make_unique<icu::RelativeDateTimeFormatter>(*locale_, nullptr, UDAT_STYLE_SHORT,
                                                                     UDISPCTX_CAPITALIZATION_NONE, status);
        if (U_FAILURE(status)) {
            relative_.reset();
        }
    }
    if (!relative_) {
        return std::to_string(static_cast<long long>(count)) + " s";
    }
    status = U_ZERO_ERROR;
    icu::UnicodeString text;
    relative_->formatNumeric(count, chosen.unit, text, status);
    return U_FAILURE(status) ? std::to_string(static_cast<long long>(count)) + " s" : utf8(text);
}

}  // namespace orvane
