#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "storage/sqlite/Statement.h"
#include "storage/sqlite/StatementCache.h"

struct sqlite3;

namespace orvane::sqlite {

// One open SQLite connection; closed when destroyed.
class Connection {
public:
    enum class Mode { ReadWriteCreate, ReadOnly };

    Connection(const std::filesystem::path& path, Mode mode, std::string label = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs a script of one or more statements without parameters.
    void execute(std::string_view sql);
    // Reuses an idle prepared statement of the same text when there is one.
    Statement prepare(std::string_view sql);

    void setForeignKeysEnabled(bool enabled);
    bool inTransaction() const;

    // Rows inserted, updated or deleted since the connection opened.
    std::int64_t totalChanges() const;
    // Rows changed by the last completed statement.
    std::int64_t changes() const;
    // Frees the page cache's unused pages; they are read again when needed.
    void releaseCacheMemory();

    const std::filesystem::path& path() const { return path_; }
    const std::string& label() const { return label_; }
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::string label_;
    std::shared_ptr<StatementCache> statements_ = std::make_shared<StatementCache>();
};

}  // namespace orvane::sqlite
