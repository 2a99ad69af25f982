#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Instant.h"

namespace orvane {

// How far back the bank value history reaches, in picker order.
enum class BankHistoryWindow { days30, days90, all };

std::string_view rawValue(BankHistoryWindow window);
std::string_view label(BankHistoryWindow window);
std::optional<BankHistoryWindow> bankHistoryWindowFromRaw(std::string_view raw);

// The window's start: the same wall-clock time 30 or 90 calendar days
// before `now` in the local zone (kept across a daylight-saving change);
// none for `all`. `timeZoneID` (an IANA id) fixes the zone, for tests.
std::optional<Instant> since(BankHistoryWindow window, Instant now,
                             const std::optional<std::string>& timeZoneID = std::nullopt);

}  // namespace orvane
