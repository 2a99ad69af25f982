/*
 * Turns instants into the timestamp text that DatabaseDateCoding defines and back, with both
 * column readers ending in parseDate, the one place where unreadable text becomes an error.
 */
#include "storage/player/StoredValue.h"

#include "foundation/DatabaseDateCoding.h"
#include "storage/player/PlayerDatabaseError.h"

namespace orvane {

std::string StoredValue::text(Instant instant) { return DatabaseDateCoding::string(instant); }

std::optional<std::string> StoredValue::text(const std::optional<Instant>& instant) {
    if (!instant) {
        return std::nullopt;
    }
    return text(*instant);
}

Instant StoredValue::parseDate(const std::string& text) {
    const auto instant = DatabaseDateCoding::date(text);
    if (!instant) {
        throw PlayerDatabaseError::invalidStoredDate(text);
    }
    return *instant;
}

Instant StoredValue::date(const sqlite::Statement& row, std::string_view column) { return parseDate(row.text(column)); }

// Only an absent value gives nullopt; text that is present but does not parse still throws from
// parseDate.
std::optional<Instant> StoredValue::optionalDate(const sqlite::Statement& row, std::string_view column) {
    const auto value = row.optionalText(column);
    if (!value) {
        return std::nullopt;
    }
    return parseDate(*value);
}

}  // namespace orvane
