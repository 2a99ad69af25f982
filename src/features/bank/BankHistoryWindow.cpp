/*
 * Turns a history window into its raw text, its short label and the instant where it begins. since
 * picks the day count, steps an ICU calendar back by that many dates and puts the sub-millisecond
 * remainder back on the result. When ICU reports a failure, a plain count of 24-hour days is
 * returned instead, so the all window is the one case with no start.
 */
#include "features/bank/BankHistoryWindow.h"

#include <chrono>
#include <memory>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

namespace orvane {

std::string_view rawValue(BankHistoryWindow window) {
    switch (window) {
        case BankHistoryWindow::days30:
            return "days30";
        case BankHistoryWindow::days90:
            return "days90";
        case BankHistoryWindow::all:
            return "all";
    }
    return "all";
}

std::string_view label(BankHistoryWindow window) {
    switch (window) {
        case BankHistoryWindow::days30:
            return "30d";
        case BankHistoryWindow::days90:
            return "90d";
        case BankHistoryWindow::all:
            return "All";
    }
    return "All";
}

std::optional<BankHistoryWindow> bankHistoryWindowFromRaw(std::string_view raw) {
    // Matching goes through rawValue, so both directions share one spelling; the comparison is
    // exact and "Days30" gives nothing.
    for (auto window : {BankHistoryWindow::days30, BankHistoryWindow::days90, BankHistoryWindow::all}) {
        if (rawValue(window) == raw) {
            return window;
        }
    }
    return std::nullopt;
}

std::optional<Instant> since(BankHistoryWindow window, Instant now, const std::optional<std::string>& timeZoneID) {
    int days = 0;
    switch (window) {
        case BankHistoryWindow::days30:
            days = 30;
            break;
        case BankHistoryWindow::days90:
            days = 90;
            break;
        case BankHistoryWindow::all:
            return std::nullopt;
    }
    const auto nowMillis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // For days30 this is 720 hours, which lands an hour off the local wall clock if a one-hour
    // daylight-saving change lies between.
    const Instant fallback = now - std::chrono::hours(24) * days;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar;
    if (timeZoneID) {
        // createInstance adopts the zone object, so nothing here deletes it.
        calendar.reset(icu::Calendar::createInstance(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*timeZoneID)), status));
    } else {
        calendar.reset(icu::Calendar::createInstance(status));
    }
    if (U_FAILURE(status) || !calendar) {
        return fallback;
    }
    calendar->setTime(static_cast<UDate>(nowMillis), status);
    // A failed status stays set through the later ICU calls, so the single check after getTime
    // covers all three steps.
    calendar->add(UCAL_DATE, -days, status);
    const UDate start = calendar->getTime(status);
    if (U_FAILURE(status)) {
        return fallback;
    }
    // Keep the sub-millisecond part of `now` so a whole-day step stays exact.
    const auto rest = now.time_since_epoch() - std::chrono::milliseconds(nowMillis);
    return Instant(std::chrono::duration_cast<Instant::duration>(
               std::chrono::milliseconds(static_cast<std::int64_t>(start)))) +
           rest;
}

}  // namespace orvane
