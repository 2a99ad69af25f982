#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/sqlite/Statement.h"

namespace orvane {

// Reads the current row of a content query by the pack's rules: required
// columns must not be NULL (an access-layer error otherwise), yes/no columns
// are integers that are true when not 0, link columns must hold a URL.
class ContentRow {
public:
    explicit ContentRow(const sqlite::Statement& statement) : statement_(statement) {}

    std::string text(std::string_view column) const;
    std::int64_t integer(std::string_view column) const;
    double real(std::string_view column) const;
    bool flag(std::string_view column) const;

    std::optional<std::string> optionalText(std::string_view column) const { return statement_.optionalText(column); }
    std::optional<std::int64_t> optionalInteger(std::string_view column) const {
        return statement_.optionalInt64(column);
    }
    std::optional<double> optionalReal(std::string_view column) const { return statement_.optionalReal(column); }
    std::optional<std::vector<std::uint8_t>> optionalBytes(std::string_view column) const {
        return statement_.optionalBlob(column);
    }

    // The column's text when it is a URL; GameDatabaseError::invalidURL naming table and key otherwise.
    std::string link(std::string_view column, std::string_view table, std::string_view key) const;

    const sqlite::Statement& statement() const { return statement_; }

private:
    void requireValue(std::string_view column) const;

    const sqlite::Statement& statement_;
};

}  // namespace orvane
