#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::sqlite {

class Connection;

// Ordered, named schema migrations. Each runs once, in its own write
// transaction, with foreign-key enforcement suspended and the foreign keys
// checked just before commit. Applied identifiers are kept in the table
// "schema_migrations".
class Migrator {
public:
    using Step = std::function<void(Connection&)>;

    void registerMigration(std::string identifier, Step step);
    std::vector<std::string> identifiers() const;

    // Applies every migration not yet applied, in order, up to and including
    // `upTo` when given. Returns the identifiers applied by this call.
    std::vector<std::string> migrate(Connection& connection, std::optional<std::string_view> upTo = std::nullopt) const;

    static std::vector<std::string> appliedIdentifiers(Connection& connection);
    // Whether any registered migration has not been applied yet.
    bool hasPending(Connection& connection) const;

private:
    struct Migration {
        std::string identifier;
        Step step;
    };

    static void apply(Connection& connection, const Migration& migration);

    std::vector<Migration> migrations_;
};

}  // namespace orvane::sqlite
