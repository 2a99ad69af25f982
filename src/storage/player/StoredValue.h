#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Instant.h"
#include "storage/sqlite/Statement.h"

namespace orvane {

// Reading and writing the stored forms shared by every row family: instants
// as timestamp text, flags as 0/1, enumerations as their raw values.
class StoredValue {
public:
    static std::string text(Instant instant);
    static std::optional<std::string> text(const std::optional<Instant>& instant);

    // The column's timestamp; PlayerDatabaseError::invalidStoredDate when it does not parse.
    static Instant date(const sqlite::Statement& row, std::string_view column);
    static std::optional<Instant> optionalDate(const sqlite::Statement& row, std::string_view column);
    static Instant parseDate(const std::string& text);
};

}  // namespace orvane
