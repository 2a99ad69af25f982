/*
 * Reads required columns of the current row, checking for NULL before fetching the value. The row
 * object holds only a reference to the statement, so values follow it as it steps and the
 * statement must outlive the row.
 */
#include "storage/content/ContentRow.h"

#include <sqlite3.h>

#include "foundation/URLText.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {

// Needed because SQLite's column readers turn NULL into 0 or no text, which would pass for real
// data. The error carries the SQL to show which query was at fault.
void ContentRow::requireValue(std::string_view column) const {
    if (statement_.isNull(column)) {
        throw sqlite::SqliteError(SQLITE_MISMATCH, "NULL in required column " + std::string(column), statement_.sql());
    }
}

std::string ContentRow::text(std::string_view column) const {
    requireValue(column);
    return statement_.text(column);
}

std::int64_t ContentRow::integer(std::string_view column) const {
    requireValue(column);
    return statement_.int64(column);
}

double ContentRow::real(std::string_view column) const {
    requireValue(column);
    return statement_.real(column);
}

bool ContentRow::flag(std::string_view column) const { return integer(column) != 0; }

std::string ContentRow::link(std::string_view column, std::string_view table, std::string_view key) const {
    // Two different errors are possible: NULL throws SqliteError from text, while text that is not
    // a URL throws GameDatabaseError with the rejected value.
    std::string value = text(column);
    if (!url::isValid(value)) {
        throw GameDatabaseError::invalidURL(std::string(table), std::string(key), std::move(value));
    }
    return value;
}

}  // namespace orvane
